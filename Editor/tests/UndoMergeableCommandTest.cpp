/*
 * Runs edits of small integer records through UndoRedo and checks which of them end up in the same
 * undo step. A test wraps its edits in single transactions or sequences, moves a hand-set clock
 * between them, and then reads the stack, the records and the log. IntCommand writes to the shared
 * Fixture on redo, undo and merge alike, so a wrong merge shows up as a wrong number after undo.
 * Jump links and the refresh and draw mode requests are observed through ProjectData.
 */
#include "ModifyLayoutDrawMode.h"
#include "ProjectData.h"
#include "UndoMergeableCommand.h"
#include "UndoRedo.h"

#include <gtest/gtest.h>

#include <QMap>
#include <QUndoStack>

#include <functional>

namespace {

// Edits one of the test's ints, found by id. Edits of the same int and target merge by
// taking over the value; "rename" must stay a step of its own, as renames of
// variables do.
class IntCommand : public UndoMergeableCommand
{
public:
    // Kept outside the command because commands and their clones share it by pointer. A merge
    // changes records but adds no line to log.
    struct Fixture {
        QMap<int, int> records;
        QStringList log;
    };

    IntCommand(Fixture *fixture, int id, int value, const QString &target, int kind, const QString &jumpLink)
        : UndoMergeableCommand(value)
        , mFixture(fixture)
        , mId(id)
        , mTarget(target)
        , mKind(kind)
        , mJumpLink(jumpLink)
    {
        setText(QString("IntCommand(%1: %2, %3)").arg(id).arg(target).arg(value));
    }

    using UndoMergeableCommand::mergeWith;

    void redoCommand() override
    {
        apply(mValue, true, nullptr);
        mFixture->log.append(QString("redo %1=%2").arg(mId).arg(mValue.toInt()));
        showRedoJumpLink(mJumpLink);
    }

    // Passes recordOld as false, since recording here would overwrite the very value being
    // restored.
    void undoCommand() override
    {
        apply(mOldValue, false, nullptr);
        mFixture->log.append(QString("undo %1=%2").arg(mId).arg(mOldValue.toInt()));
        UndoRedo::showJumpLink(mJumpLink);
    }

    int kind() const override { return mKind; }

    // Takes over a later value but leaves mOldValue alone. After 10, 11 and 12 on a record that
    // held 0, mValue is 12 and undo still returns to 0.
    bool mergeWith(const UndoMergeableCommand *command) override
    {
        const auto *other = dynamic_cast<const IntCommand *>(command);
        return other && other->mId == mId && other->mTarget == mTarget && apply(other->mValue, false, other);
    }

    // A null source means redo or undo and gives false; a source means a merge, which also
    // replaces mValue and gives true.
    bool apply(const QVariant &value, bool recordOld, const UndoMergeableCommand *source) override
    {
        if (mTarget == "rename")
            mAcceptsMerge = false;
        // QMap::value() gives 0 for an id without a record, so undoing its first edit leaves 0.
        if (recordOld)
            mOldValue = mFixture->records.value(mId);
        mFixture->records[mId] = value.toInt();
        if (!source)
            return false;
        mValue = value;
        return true;
    }

    // The copy keeps the same mFixture pointer, so it still writes to the test's records and log.
    UndoMergeableCommand *clone() const override { return new IntCommand(*this); }

private:
    IntCommand(const IntCommand &other) = default;

    Fixture *mFixture;
    int mId;
    QString mTarget;
    int mKind;
    QString mJumpLink;
    QVariant mOldValue;
};

class UndoMergeableCommandTest : public ::testing::Test
{
protected:
    // The lambda reads now at each call, so a test moves time by changing the member.
    UndoMergeableCommandTest() { undoRedo.setClock([this] { return now; }); }

    void edit(int id, int value, const QString &target = "value", int kind = 1, const QString &jumpLink = QString())
    {
        undoRedo.addCommand(new IntCommand(&fixture, id, value, target, kind, jumpLink));
    }

    void single(const QString &name, const std::function<void()> &edits)
    {
        undoRedo.beginSingle(name);
        edits();
        undoRedo.endSingle();
    }

    void sequence(const QString &name, const std::function<void()> &edits)
    {
        undoRedo.beginSequence(name);
        edits();
        undoRedo.endSequence();
    }

    int value(int id) const { return fixture.records.value(id); }
    const QUndoStack *stack() const { return undoRedo.undoStack(); }
    // Looks at the step just below the stack index. The index must be at least 1, because
    // QUndoStack::command() returns null when out of range.
    int childCount() const { return stack()->command(stack()->index() - 1)->childCount(); }

    ProjectData project;
    UndoRedo undoRedo;
    IntCommand::Fixture fixture;
    qint64 now = 0;
};

// Merging inside a sequence

TEST_F(UndoMergeableCommandTest, EditsOfOnePropertyBecomeOneCommand)
{
    sequence("fontSize", [&] {
        edit(1, 10);
        edit(1, 11);
        edit(1, 12);
    });

    ASSERT_EQ(stack()->count(), 1);
    EXPECT_EQ(childCount(), 1);
    const auto *command = static_cast<const UndoMergeableCommand *>(stack()->command(0)->child(0));
    EXPECT_EQ(command->value().toInt(), 12);
    EXPECT_EQ(command->mergedCommandCount(), 0);
    undoRedo.undo();
    EXPECT_EQ(value(1), 0);
    undoRedo.redo();
    EXPECT_EQ(value(1), 12);
}

TEST_F(UndoMergeableCommandTest, OtherEditsAreKeptAsCopiesUndoneNewestFirst)
{
    sequence("style", [&] {
        edit(1, 10);
        edit(2, 5, "value", 2);
        edit(1, 12);
    });

    // The edit of 2 cannot be taken over and is kept as a copy inside the first command, while the
    // later edit of 1 still reaches the owner and turns 10 into 12. Undo runs the copy first, redo
    // the owner first.
    ASSERT_EQ(childCount(), 1);
    EXPECT_EQ(static_cast<const UndoMergeableCommand *>(stack()->command(0)->child(0))->mergedCommandCount(), 1);
    fixture.log.clear();
    undoRedo.undo();
    EXPECT_EQ(fixture.log, QStringList({ "undo 2=0", "undo 1=0" }));
    fixture.log.clear();
    undoRedo.redo();
    EXPECT_EQ(fixture.log, QStringList({ "redo 1=12", "redo 2=5" }));
    EXPECT_EQ(value(2), 5);
}

TEST_F(UndoMergeableCommandTest, AnEditThatMustStaySeparateBreaksTheMerge)
{
    const QList<std::function<void()>> cases = {
        // The rename owns the step: nothing merges into it.
        [this] {
            edit(1, 10, "rename");
            edit(2, 5);
        },
        // The rename is the newest copy: a later edit passes neither it nor the owner.
        [this] {
            edit(1, 10);
            edit(2, 5, "rename");
            edit(1, 12);
        },
    };
    for (int i = 0; i < cases.count(); i++) {
        SCOPED_TRACE(i);
        undoRedo.clear();
        sequence("rename", cases[i]);
        // In the second case the first command holds the rename as a copy, so the edit to 12 is
        // the second child, not the third.
        EXPECT_EQ(childCount(), 2);
    }
}

TEST_F(UndoMergeableCommandTest, FirstRedoSendsNoJumpLink)
{
    const QString link = "{\"region\": 4, \"fontId\": 1}";
    single("fontSize", [&] { edit(1, 10, "value", 1, link); });
    EXPECT_TRUE(project.getPendingJumpLink().isEmpty());

    undoRedo.undo();
    EXPECT_EQ(project.getPendingJumpLink(), link);
    // Empties the link left by the undo, which the check after redo would otherwise find.
    project.jumpLinkJson(QString());
    undoRedo.redo();
    EXPECT_EQ(project.getPendingJumpLink(), link);
}

TEST_F(UndoMergeableCommandTest, RefusedMergeBecomesAStepWithoutAJump)
{
    const QString link = "{\"region\": 4, \"variableId\": 1}";
    single("name", [&] { edit(1, 10, "rename", 1, link); });
    now += 100;
    // Name and gap would allow a merge, but the rename refuses it. The edit is then pushed as its
    // own step, and that push must not send the link as a later redo would.
    single("name", [&] { edit(1, 11, "rename", 1, link); });

    EXPECT_EQ(stack()->count(), 2);
    EXPECT_EQ(value(1), 11);
    EXPECT_TRUE(project.getPendingJumpLink().isEmpty());
}

// Merging of single transactions

TEST_F(UndoMergeableCommandTest, SingleTransactionsMergeWithinTheMergeWindow)
{
    // A gap of 999 still merges, 1000 does not.
    const struct {
        qint64 gap;
        int steps;
    } cases[] = { { 300, 1 }, { 999, 1 }, { 1000, 2 }, { 5000, 2 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.gap);
        undoRedo.clear();
        // UndoRedo::clear() drops the steps but not the records.
        fixture.records.clear();
        single("textLineSpacing", [&] { edit(1, 10); });
        now += c.gap;
        single("textLineSpacing", [&] { edit(1, 11); });

        EXPECT_EQ(stack()->count(), c.steps);
        undoRedo.undo();
        EXPECT_EQ(value(1), c.steps == 1 ? 0 : 10);
    }
}

TEST_F(UndoMergeableCommandTest, AnotherNameInBetweenBreaksTheChain)
{
    single("textLineSpacing", [&] { edit(1, 10); });
    now += 100;
    single("textColor", [&] { edit(2, 3); });
    now += 100;
    single("textLineSpacing", [&] { edit(1, 11); });

    // The outer edits are just 200 apart and share a name, yet the step between them keeps them
    // separate.
    EXPECT_EQ(stack()->count(), 3);
}

TEST_F(UndoMergeableCommandTest, ATransactionThatPushedNothingBreaksTheChain)
{
    single("textLineSpacing", [&] { edit(1, 10); });
    now += 100;
    single("textColor", [] {});
    now += 100;
    // The name matches the empty transaction, but the newest step belongs to textLineSpacing.
    // Merging by name alone would put this edit into that step, and one undo would revert both.
    single("textColor", [&] { edit(2, 3); });

    EXPECT_EQ(stack()->count(), 2);
    undoRedo.undo();
    EXPECT_EQ(value(1), 10);
}

// The window runs from the start of the previous transaction, also when that one changed nothing.
TEST_F(UndoMergeableCommandTest, AnEmptyTransactionOfTheSameNameExtendsTheWindow)
{
    const QList<std::function<void()>> empties = {
        [&] { single("textLineSpacing", [] {}); },
        [&] { sequence("textLineSpacing", [] {}); },
    };
    for (int i = 0; i < empties.size(); i++) {
        SCOPED_TRACE(i);
        undoRedo.clear();
        fixture.records.clear();
        single("textLineSpacing", [&] { edit(1, 10); });
        // 800 plus 800 puts the edits 1600 apart, beyond the window, so they merge only because
        // the empty transaction restarted it.
        now += 800;
        empties[i]();
        now += 800;
        single("textLineSpacing", [&] { edit(1, 11); });

        EXPECT_EQ(value(1), 11);
        undoRedo.undo();
        EXPECT_EQ(value(1), 0) << "one step";
        EXPECT_FALSE(undoRedo.canUndo());
    }
}

TEST_F(UndoMergeableCommandTest, AnEmptySequenceOfAnotherNameBreaksTheChain)
{
    single("textLineSpacing", [&] { edit(1, 10); });
    now += 100;
    sequence("textColor", [] {});
    now += 100;
    single("textColor", [&] { edit(2, 3); });

    undoRedo.undo();
    EXPECT_EQ(value(1), 10);
    EXPECT_EQ(value(2), 0);
}

TEST_F(UndoMergeableCommandTest, ASaveInBetweenBreaksTheChain)
{
    single("textLineSpacing", [&] { edit(1, 10); });
    undoRedo.setUnmergeable();
    undoRedo.updateSavedIndex();
    now += 100;
    // A merge here would change the step that was saved, and no undo could lead back to the saved
    // 10.
    single("textLineSpacing", [&] { edit(1, 11); });

    EXPECT_EQ(stack()->count(), 2);
    EXPECT_TRUE(project.isModified());
    undoRedo.undo();
    EXPECT_FALSE(project.isModified());
    EXPECT_EQ(value(1), 10);
}

TEST_F(UndoMergeableCommandTest, SingleTransactionContinuesTheLastEditOfASequence)
{
    sequence("move", [&] { edit(1, 10); });
    now += 100;
    // Merges into the command inside the sequence's step, so one undo goes from 11 straight to 0.
    single("move", [&] { edit(1, 11); });

    EXPECT_EQ(stack()->count(), 1);
    EXPECT_EQ(childCount(), 1);
    undoRedo.undo();
    EXPECT_EQ(value(1), 0);
}

TEST_F(UndoMergeableCommandTest, UndoRedoAndClearEndTheMergeChain)
{
    // The redo case has nothing to redo, as the new edit discarded the step undone in the round
    // before. The call must end the chain all the same.
    const QList<std::function<void(UndoRedo *)>> operations = {
        [](UndoRedo *undoRedo) { undoRedo->undo(); },
        [](UndoRedo *undoRedo) { undoRedo->redo(); },
        [](UndoRedo *undoRedo) { undoRedo->clear(); },
    };
    for (int i = 0; i < operations.count(); i++) {
        SCOPED_TRACE(i);
        single("textLineSpacing", [&] { edit(1, 10); });
        now += 100;
        operations[i](&undoRedo);
        undoRedo.beginSingle("textLineSpacing");
        EXPECT_FALSE(undoRedo.mergeable());
        undoRedo.endSingle();
    }
}

TEST_F(UndoMergeableCommandTest, AnEditAfterUndoDoesNotMergeIntoAnOlderStep)
{
    single("textLineSpacing", [&] { edit(1, 10); });
    now += 2000;
    single("textLineSpacing", [&] { edit(2, 20); });
    now += 100;
    undoRedo.undo();
    now += 100;
    // With the second step undone, the first is on top and its name matches. Merging into it would
    // make one undo revert both records, so a new step must bring the index back to 2.
    single("textLineSpacing", [&] { edit(2, 21); });

    EXPECT_EQ(stack()->index(), 2);
    undoRedo.undo();
    EXPECT_EQ(value(2), 0);
    EXPECT_EQ(value(1), 10);
}

// Scene refresh and layout draw mode

TEST_F(UndoMergeableCommandTest, RefreshSceneCommandRefreshesOnlyOnItsSide)
{
    // The push sends no request in either case. With false the count rises on undo, with true on a
    // later redo.
    const struct {
        bool refreshOnRedo;
        int afterPush, afterUndo, afterRedo;
    } cases[] = { { false, 0, 1, 1 }, { true, 0, 0, 1 } };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.refreshOnRedo);
        QList<QPair<int, int>> requests;
        const QMetaObject::Connection connection = QObject::connect(
                &project, &ProjectData::sceneLayerRefreshRequested,
                [&](int sceneId, int layerId) { requests.append(qMakePair(sceneId, layerId)); });

        undoRedo.requestRefreshScene(7, -1, c.refreshOnRedo);
        EXPECT_EQ(requests.count(), c.afterPush);
        undoRedo.undo();
        EXPECT_EQ(requests.count(), c.afterUndo);
        undoRedo.redo();
        EXPECT_EQ(requests.count(), c.afterRedo);
        EXPECT_EQ(requests.value(0, qMakePair(7, -1)), qMakePair(7, -1));
        // The lambda writes to this round's list, so the connection must go before the list does.
        QObject::disconnect(connection);
    }
}

TEST_F(UndoMergeableCommandTest, LayoutDrawModeIsRequestedOnPushUndoAndRedo)
{
    QList<int> modes;
    QObject::connect(&project, &ProjectData::setLayoutDrawModeRequested, [&](int mode) { modes.append(mode); });

    undoRedo.requestSetLayoutDrawMode(2);
    undoRedo.undo();
    undoRedo.redo();

    // Unlike the scene refresh, the push already sends the mode, and undo repeats the same 2
    // rather than an earlier mode.
    EXPECT_EQ(modes, QList<int>({ 2, 2, 2 }));
}

} // namespace
