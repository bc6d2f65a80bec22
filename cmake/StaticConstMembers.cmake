# Fails when a header declares an integral class constant as `static const ... = value;`.
# Such a member is only declared: where code takes its address or binds it to a reference (a
# std::min, a QCOMPARE, a QVariant), an unoptimised build needs a definition and fails to link,
# while optimised builds fold it away and hide the fault. `static constexpr` members are defined
# where they are declared.
#   cmake -DROOT=<source folder> -P StaticConstMembers.cmake
set(integral "(bool|char|short|int|long|unsigned|signed|qint[0-9]+|quint[0-9]+|u?int[0-9]+_t|size_t|uint|ushort|uchar)")
set(found "")
foreach(program Editor Player Common)
  set(root "${ROOT}/${program}")
  file(GLOB_RECURSE headers "${root}/*.h")
  foreach(header ${headers})
    file(STRINGS "${header}" lines REGEX "^[ \t]+static const ${integral}[ \ta-z]*[A-Za-z_][A-Za-z0-9_]* *=")
    foreach(line ${lines})
      string(STRIP "${line}" line)
      string(APPEND found "\n  ${header}: ${line}")
    endforeach()
  endforeach()
endforeach()
if(found)
  message(FATAL_ERROR "Integral class constants must be static constexpr (an unoptimised build cannot link an odr-used static const member):${found}")
endif()
message(STATUS "No static const integral class constants")
