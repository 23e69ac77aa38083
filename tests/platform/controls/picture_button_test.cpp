// The picture button: a picture per state, a click that reaches its handler, and no
// crash on a missing picture.

#include <QApplication>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "platform/controls/PictureButton.h"

using platform::PictureButton;

namespace {

// Every pixel of the 16 by 16 picture has one colour, so a single pixel tells which state's
// picture the button holds.
QPixmap Filled(Qt::GlobalColor color) {
  QPixmap p(16, 16);
  p.fill(color);
  return p;
}

// Reads only the top-left pixel; with Filled's one-colour pictures that is enough to tell red,
// green, blue and yellow apart.
QRgb ColourOf(const QPixmap& p) { return p.toImage().pixel(0, 0); }

}  // namespace

TEST(PictureButton, ShowsThePictureOfEachState) {
  PictureButton button("Print");
  EXPECT_EQ(button.text(), "Print");
  button.SetPicture(Filled(Qt::red));
  button.SetPictureOver(Filled(Qt::green));
  button.SetPictureDown(Filled(Qt::blue));
  button.show();
  EXPECT_EQ(ColourOf(button.ShownPicture()), QColor(Qt::red).rgb());
  EXPECT_FALSE(button.icon().isNull());

  // The pointer comes over the button at (2, 2); the three points are the local, the scene and the
  // global position.
  QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
  QApplication::sendEvent(&button, &enter);
  EXPECT_EQ(ColourOf(button.ShownPicture()), QColor(Qt::green).rgb());
  button.setDown(true);
  // The button is put down and also sent its pressed signal before the down picture is checked.
  emit button.pressed();
  EXPECT_EQ(ColourOf(button.ShownPicture()), QColor(Qt::blue).rgb());
  button.setDown(false);
  // With the button up again, leaving it brings back the plain red picture, not the one for over.
  QEvent leave(QEvent::Leave);
  QApplication::sendEvent(&button, &leave);
  EXPECT_EQ(ColourOf(button.ShownPicture()), QColor(Qt::red).rgb());
}

TEST(PictureButton, OnePictureFromAFileServesEveryState) {
  QTemporaryDir dir;
  const QString path = dir.filePath("ok.png");
  ASSERT_TRUE(Filled(Qt::yellow).save(path));
  PictureButton button("OK");
  // One file serves all three states; each state loads its own picture from the same path.
  button.SetPicture(path);
  button.SetPictureOver(path);
  button.SetPictureDown(path);
  for (const QPixmap* p : {&button.Picture(), &button.PictureOver(), &button.PictureDown()})
    EXPECT_EQ(ColourOf(*p), QColor(Qt::yellow).rgb());
}

TEST(PictureButton, AMissingOrEmptyPictureLeavesItWithout) {
  PictureButton button("Exit");
  button.SetPicture(Filled(Qt::red));
  // A path to no file clears the red picture set just before, rather than keeping it, and the
  // button's icon goes too.
  button.SetPicture(QStringLiteral("/nu/exista.bmp"));
  EXPECT_TRUE(button.Picture().isNull());
  EXPECT_TRUE(button.icon().isNull());
  // An empty path and an empty pixmap leave the other two states without a picture as well, so no
  // state has one to show.
  button.SetPictureOver(QString());
  button.SetPictureDown(QPixmap());
  EXPECT_TRUE(button.ShownPicture().isNull());
}

TEST(PictureButton, AClickReachesTheHandler) {
  PictureButton button("Preview");
  int clicks = 0;
  QObject::connect(&button, &QAbstractButton::clicked, [&] { ++clicks; });
  button.SetPicture(Filled(Qt::red));
  button.resize(80, 30);
  button.show();
  // The middle of the 80 by 30 button; a press and a release at the same point inside it make one
  // click, so the count is 1.
  const QPointF at(40, 15);
  QMouseEvent press(QEvent::MouseButtonPress, at, button.mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, button.mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QApplication::sendEvent(&button, &press);
  QApplication::sendEvent(&button, &release);
  EXPECT_EQ(clicks, 1);
}
