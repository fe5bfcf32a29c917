// The picture window's bitmap save takes a name with a file part only: a folder's name (ending
// in "/") is refused with a message, and no hidden ".BMP" is made in that folder.
#include <filesystem>

#include "option_dialog_fixture.h"
#include "picture/picture_history.h"
#include "picture/picture_state.h"
#include "support/files.h"
#include "ui/picform.h"

namespace fs = std::filesystem;

namespace korvan_test {
namespace {

class PictureSaveName : public OptionDialogTest {
protected:
    void SetUp() override {
        OptionDialogTest::SetUp();
        PictureHistoryModel().Clear();
        PictureWindowStateReset();
        PictureFileCount = 0;
    }
    void TearDown() override {
        if (PICFORM* f = PictureForm()) f->close();
        ProcessEvents();
        PictureHistoryModel().Clear();
        OptionDialogTest::TearDown();
    }
};

TEST_F(PictureSaveName, ANameWithNoFilePartIsRefused) {
    NewSheet(6);
    Lay(kJrStandardSet);
    k->MenuClick("mnuPic");
    ProcessEvents();
    PICFORM* f = PictureForm();
    ASSERT_TRUE(f);
    const fs::path folder = FreshOutputFolder("picture_save_name", "pictures");
    const std::string chosen = folder.string() + "/";
    {
        ScopedFileDialog dialog({chosen});
        ClearMsgBoxHistory();
        f->MenuClick("mnuPicSave");
        ASSERT_EQ(dialog.requests.size(), 1u);
    }
    ASSERT_EQ(MsgBoxHistory().size(), 1u);
    EXPECT_EQ(MsgBoxHistory()[0].text, "ﾋﾞｯﾄﾏｯﾌﾟ ﾌｧｲﾙ " + chosen + " を保存できません｡\rﾌｧｲﾙ名が有りません｡");
    EXPECT_EQ(MsgBoxHistory()[0].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(fs::is_empty(folder)) << "nothing is written into the folder";

    // A name in that folder is saved as before.
    {
        ScopedFileDialog dialog({chosen + "page"});
        ClearMsgBoxHistory();
        f->MenuClick("mnuPicSave");
    }
    EXPECT_TRUE(MsgBoxHistory().empty());
    EXPECT_TRUE(fs::is_regular_file(folder / "page.BMP"));
}

}  // namespace
}  // namespace korvan_test
