/*
 * Drives message boxes and the file, folder and colour dialogs through scripted answers and checks
 * both what the caller gets back and what is recorded. Scripts outlive the call that sets them, so
 * each test first installs the defaults or a scoped script.
 */
#include <gtest/gtest.h>

#include "platform/msgbox.h"
#include "test_support.h"

TEST(MsgBox, DefaultScriptAnswersTheFirstButtonAndKeepsHistory) {
    korvan_test::InstallDialogDefaults();
    EXPECT_EQ(MsgBox("保存しますか?", MsgButtons::YesNoCancel, MsgIcon::Exclamation), MsgAnswer::Yes);
    EXPECT_EQ(MsgBox("a", MsgButtons::OKCancel), MsgAnswer::OK);
    EXPECT_EQ(MsgBox("b", MsgButtons::YesNo, MsgIcon::Question), MsgAnswer::Yes);
    EXPECT_EQ(MsgBox("c", MsgButtons::RetryCancel), MsgAnswer::Retry);
    EXPECT_EQ(MsgBox("d", MsgButtons::OK, MsgIcon::Information, "機能停止のご案内"), MsgAnswer::OK);
    const auto& h = MsgBoxHistory();
    ASSERT_EQ(h.size(), 5u);
    EXPECT_EQ(h[0].text, "保存しますか?");
    // The first call passed no title, so this is the default one.
    EXPECT_EQ(h[0].title, "Korvane Track Drafterix for Win32");
    EXPECT_EQ(h[0].buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(h[2].icon, MsgIcon::Question);
    EXPECT_EQ(h[4].title, "機能停止のご案内");
    ClearMsgBoxHistory();
    EXPECT_TRUE(MsgBoxHistory().empty());
}

TEST(MsgBox, ScriptedAnswersComeInOrder) {
    korvan_test::ScopedMsgAnswers answers({MsgAnswer::Cancel, MsgAnswer::No});
    EXPECT_EQ(MsgBox("1", MsgButtons::YesNoCancel), MsgAnswer::Cancel);
    EXPECT_EQ(MsgBox("2", MsgButtons::YesNoCancel), MsgAnswer::No);
    // Both scripted answers are used up, so the third box falls back to the first button, Yes.
    EXPECT_EQ(MsgBox("3", MsgButtons::YesNoCancel), MsgAnswer::Yes);
    EXPECT_EQ(MsgBoxHistory().size(), 3u);
}

TEST(MsgBox, CommonDialogsCancelUnlessScripted) {
    korvan_test::InstallDialogDefaults();
    EXPECT_EQ(FileDialog({"開く", "/tmp", "", "コースデータ (*.kvl *.KVL)", false}), "");
    EXPECT_EQ(FolderDialog("フォルダ", "/tmp"), "");
    unsigned color = 0x123456;
    EXPECT_FALSE(ColorDialog(color));
    // A cancelled colour dialog leaves the caller's value as it was.
    EXPECT_EQ(color, 0x123456u);
    {
        korvan_test::ScopedFileDialog files({"/tmp/a.kvl"});
        EXPECT_EQ(FileDialog({"名前を付けて保存", "/tmp", "a.kvl", "", true}), "/tmp/a.kvl");
        // The single scripted path is spent, so this call cancels, yet it is still recorded as the
        // second request.
        EXPECT_EQ(FileDialog({"again", "", "", "", true}), "");
        ASSERT_EQ(files.requests.size(), 2u);
        EXPECT_TRUE(files.requests[0].save);
        EXPECT_EQ(files.requests[0].fileName, "a.kvl");
    }
    EXPECT_EQ(FileDialog({"開く", "", "", "", false}), "");
    SetColorDialogScript([](unsigned& c) { c = 0x0000FF; return true; });
    EXPECT_TRUE(ColorDialog(color));
    EXPECT_EQ(color, 0x0000FFu);
    // The colour script has no scope object to undo it, so the defaults are put back for later
    // tests.
    korvan_test::InstallDialogDefaults();
}
