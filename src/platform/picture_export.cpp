#include "platform/picture_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QSaveFile>

#include "platform/picture.h"

TextFileResult PictureBitmapSave(const PictureBox& picture, const std::string& path) {
    TextFileResult result;
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        result.error = "ファイルを作成できません。(" + file.errorString().toStdString() + ")";
        return result;
    }
    if (!picture.ToImage().save(&file, "BMP")) {
        result.error = "ファイルに書き込めません。(" + file.errorString().toStdString() + ")";
        file.cancelWriting();
        return result;
    }
    if (!file.commit()) {
        result.error = "ファイルを保存できません。(" + file.errorString().toStdString() + ")";
        return result;
    }
    result.ok = true;
    return result;
}

bool PictureClipboardSet(const PictureBox& picture) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setImage(picture.ToImage());
    return true;
}
