# Thin wrapper: installs what is missing, configures, builds, then runs.
BUILD_DIR ?= build
JOBS ?= $(shell nproc)
# The tutorial writers' companion, TutorforgeAuthoring: not in the shipped build, built and tested
# beside Tutorforge by `make test`.
TUTORIAL_MAKING ?= OFF
test: TUTORIAL_MAKING = ON
# A full test run takes each test program as one test; a build for edit rounds lists every case.
WHOLE_TEST_PROGRAMS ?= OFF
test: WHOLE_TEST_PROGRAMS = ON

.PHONY: deps configure build run test clean

deps:
	bash scripts/install-deps.sh

configure: deps
	cmake -S . -B $(BUILD_DIR) -G Ninja -DTESSAL_TUTORIAL_MAKING=$(TUTORIAL_MAKING) -DTESSAL_WHOLE_TEST_PROGRAMS=$(WHOLE_TEST_PROGRAMS)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/bin/TESAL

test: build
	cd $(BUILD_DIR) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

clean:
	rm -rf $(BUILD_DIR)
