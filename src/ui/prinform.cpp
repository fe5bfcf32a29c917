/*
 * Builds the form's picture with a scrolling view over it, and reports that picture's size to the
 * print job as the page, in twips.
 */
#include "ui/prinform.h"

#include <QScrollArea>
#include <algorithm>
#include <QVBoxLayout>

#include "platform/picture_view.h"
#include "platform/screen.h"

PRINFORM::PRINFORM(int widthPixels, int heightPixels) {
    setWindowTitle(QStringLiteral("PRINFORM"));
    // A size of zero or less takes the screen's: 15360 twips at 15 per pixel give 1024. The
    // divisor is at least 1, so a zero factor cannot divide.
    const int w = widthPixels > 0 ? widthPixels : int(ScreenWidthTwips() / std::max(1.0f, ScreenTwipsPerPixelX()));
    const int h = heightPixels > 0 ? heightPixels : int(ScreenHeightTwips() / std::max(1.0f, ScreenTwipsPerPixelY()));
    picture_ = std::make_unique<PictureBox>(w, h);
    picture_->ScaleMode = vbPixels;
    picture_->AutoRedraw = true;
    picture_->SetBackColor(0xFFFFFF);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    view_ = new PictureView(picture_.get());
    scroll->setWidget(view_);
    scroll->setBackgroundRole(QPalette::Base);
    layout->addWidget(scroll);
    resize(640, 480);
}

PRINFORM::~PRINFORM() {
    // The view lets go of the picture before the picture goes.
    if (view_) view_->SetPicture(nullptr);
}

// The reverse conversion, pixels to twips: 1024 pixels at 15 make a page 15360 wide.
double FormJobSurface::PageWidthTwips() const { return form_.Picture().PixelWidth() * double(ScreenTwipsPerPixelX()); }
double FormJobSurface::PageHeightTwips() const { return form_.Picture().PixelHeight() * double(ScreenTwipsPerPixelY()); }

void FormJobSurface::Finish() {
    form_.Picture().Refresh();
    form_.show();
}
