#include "platform/picture_export.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>

#include "platform/picture.h"

TextFileResult PictureBitmapSave(const PictureBox& picture, const std::string& path) {
    // Made whole in memory first, so that the file gets the one writer every file has, with
    // its checks of every byte written.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.ToImage().save(&buffer, "BMP")) {
        TextFileResult result;
        result.error = "ﾋﾞｯﾄﾏｯﾌﾟを作れません｡";
        return result;
    }
    return WriteFileBytes(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

bool PictureClipboardSet(const PictureBox& picture) {
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return false;
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard) return false;
    clipboard->setImage(picture.ToImage());
    return true;
}
