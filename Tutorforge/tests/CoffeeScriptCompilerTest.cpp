#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The compiler page's script, run by node (which the install script brings for npm) as a
// browser would run it: it leaves the compiler in the global object. Prints the version, the
// compiled splat and the line of a syntax error.
const char *const kProbe = R"JS(
global.window = global;
global.addEventListener = function () {};
require('vm').runInThisContext(require('fs').readFileSync(process.argv[1], 'utf8'));
console.log(CoffeeScript.VERSION);
console.log(JSON.stringify(CoffeeScript.compile('square = (xs...) -> xs', { bare: true })));
try { CoffeeScript.compile('a = 1\nb = (\n'); } catch (e) { console.log(e.location.first_line); }
)JS";

// The plug-ins are written against CoffeeScript 1.12.7's output: a splat reads the arguments,
// where later versions write a rest parameter; an error carries its 0-based line.
TEST(CoffeeScriptCompilerTest, TheEmbeddedCompilerIsVersion1127)
{
    const QString node = QStandardPaths::findExecutable("node");
    ASSERT_FALSE(node.isEmpty()) << "node is missing: run scripts/install-deps.sh";
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QFile embedded(":/html/coffee-script.js");
    ASSERT_TRUE(embedded.open(QIODevice::ReadOnly));
    const QString script = dir.filePath("coffee-script.js");
    ASSERT_TRUE(embedded.copy(script));

    QProcess probe;
    probe.start(node, { "-e", kProbe, script });
    ASSERT_TRUE(probe.waitForFinished(30000));
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split('\n');
    ASSERT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    ASSERT_GE(lines.size(), 3);
    EXPECT_EQ(lines.at(0), "1.12.7");
    EXPECT_NE(lines.at(1).indexOf("slice.call(arguments, 0)"), -1) << lines.at(1).toStdString();
    EXPECT_EQ(lines.at(1).indexOf("...xs"), -1);
    EXPECT_EQ(lines.at(2), "1");
}

} // namespace
