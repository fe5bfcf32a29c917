// The toolkit's standard dialogs speak Japanese once the translation is installed, whatever
// the machine's locale.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QColorDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QLabel>
#include <QLocale>

#include "platform/translations.h"

namespace {

// Every label and button text of a dialog, joined.
QString Texts(QWidget& dialog) {
    QStringList out;
    for (auto* label : dialog.findChildren<QLabel*>()) out << label->text();
    for (auto* button : dialog.findChildren<QAbstractButton*>()) out << button->text();
    return out.join(QStringLiteral(" | "));
}

struct Dialogs {
    QString file, colour, font;
};

// Each call builds the three dialogs afresh and copies their texts out, so a result holds the
// wording under the translation installed at that moment. The native versions are switched off
// because Texts searches for child widgets, which the platform's own dialogs do not offer.
Dialogs Read() {
    Dialogs d;
    QFileDialog file;
    file.setOption(QFileDialog::DontUseNativeDialog);
    d.file = Texts(file);
    QColorDialog colour;
    colour.setOption(QColorDialog::DontUseNativeDialog);
    d.colour = Texts(colour);
    QFontDialog font;
    font.setOption(QFontDialog::DontUseNativeDialog);
    d.font = Texts(font);
    return d;
}

// One character from U+3040 to U+9FFF is enough: hiragana, katakana and the common kanji. "キ"
// (U+30AD) counts; Latin letters do not, nor do half-width katakana, which lie above the range.
bool HasJapanese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x3040 && c.unicode() <= 0x9FFF) return true;
    return false;
}

}  // namespace

TEST(Translations, StandardDialogsShowJapaneseLabelsWhateverTheLocale) {
    // With an English default locale, Japanese texts can only come from the install. Removing the
    // translation first gives the untranslated reading to compare with.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    ToolkitJapaneseRemove();
    const Dialogs english = Read();
    EXPECT_FALSE(HasJapanese(english.file)) << english.file.toStdString();
    ASSERT_TRUE(ToolkitJapaneseInstall());
    EXPECT_TRUE(ToolkitJapaneseInstall());   // once only
    const Dialogs japanese = Read();
    // Locale and translation are process-wide, so both are put back; the texts are already copied
    // into the two results.
    ToolkitJapaneseRemove();
    QLocale::setDefault(QLocale::system());
    for (const QString& text : {japanese.file, japanese.colour, japanese.font}) {
        EXPECT_TRUE(HasJapanese(text)) << text.toStdString();
    }
    EXPECT_NE(japanese.file, english.file);
    EXPECT_NE(japanese.colour, english.colour);
    EXPECT_NE(japanese.font, english.font);
    EXPECT_TRUE(japanese.file.contains(QStringLiteral("キャンセル"))) << japanese.file.toStdString();
    EXPECT_TRUE(japanese.colour.contains(QStringLiteral("色相"))) << japanese.colour.toStdString();
    EXPECT_TRUE(japanese.font.contains(QStringLiteral("フォント"))) << japanese.font.toStdString();
}
