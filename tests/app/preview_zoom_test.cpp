// "Powiększ": the page the preview shows, in a resizable window of its own, fitted and zoomed;
// a click there draws an exercise anew as on the page. The main window keeps its fixed size.
#include "app/preview_zoom.h"

#include <QApplication>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QWheelEvent>
#include <cmath>
#include <vector>

#include "preview_fixture.h"

namespace dudedur::app {
namespace {

class PreviewZoomTest : public PreviewTest {
  protected:
    static QSize PageSize(const PreviewPicture& picture) {
        return picture.Picture().deviceIndependentSize().toSize();
    }

    static void CtrlWheel(PreviewZoom& zoom, int delta) {
        QWidget* viewport = zoom.findChild<QScrollArea*>()->viewport();
        const QPointF at(viewport->width() / 2.0, viewport->height() / 2.0);
        QWheelEvent wheel(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                          Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(viewport, &wheel);
    }
};

TEST_F(PreviewZoomTest, ShowsThePageFittedAndZoomableAndAClickRedrawsAnExercise) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    const QSize mainSize = window->size();
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    preview->TurnPage(1);  // the answers page, the hardest to read in the window
    Settle(*preview);
    const QSize small = PageSize(*preview->Picture());

    window->findChild<QPushButton*>(QStringLiteral("ButtonPowieksz"))->click();
    PreviewZoom* zoom = preview->Zoom();
    ASSERT_NE(zoom, nullptr);
    ASSERT_TRUE(zoom->isVisible());
    EXPECT_TRUE(zoom->isWindow());
    EXPECT_NE(zoom->minimumSize(), zoom->maximumSize()) << "resizable";
    EXPECT_EQ(window->size(), mainSize);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the main window stays fixed";

    // The page shown, fitted to the window: larger than in the preview, and whole.
    PreviewPicture* picture = zoom->Picture();
    const QSize pane = zoom->findChild<QScrollArea*>()->viewport()->size();
    const QSize fitted = PageSize(*picture);
    EXPECT_GT(fitted.width(), small.width());
    EXPECT_LE(fitted.width(), pane.width());
    EXPECT_LE(fitted.height(), pane.height());
    EXPECT_TRUE(std::abs(fitted.width() - pane.width()) <= 2 ||
                std::abs(fitted.height() - pane.height()) <= 2)
        << "fits one way or the other";
    EXPECT_EQ(picture->Rows().size(), 0u) << "the answers page has nothing to click";
    const QImage expected = ExpectedPicture(*preview->Sheet(), 2, *picture);
    EXPECT_TRUE(picture->Picture() == expected) << "the answers page, drawn as it prints";

    // + and Ctrl+wheel zoom in and out; a larger window fits a larger page.
    QTest::keyClick(picture, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(zoom->Zoom(), PreviewZoom::kZoomStep);
    EXPECT_GT(PageSize(*picture).width(), fitted.width());
    CtrlWheel(*zoom, -120);
    CtrlWheel(*zoom, -120);
    EXPECT_DOUBLE_EQ(zoom->Zoom(), 1 / PreviewZoom::kZoomStep);
    EXPECT_LT(PageSize(*picture).width(), fitted.width());
    QTest::keyClick(picture, Qt::Key_Minus);
    EXPECT_LT(zoom->Zoom(), 1 / PreviewZoom::kZoomStep);
    QTest::keyClick(picture, Qt::Key_Plus);
    QTest::keyClick(picture, Qt::Key_Plus);
    EXPECT_DOUBLE_EQ(zoom->Zoom(), 1);
    zoom->resize(zoom->size() + QSize(200, 200));
    EXPECT_GT(PageSize(*picture).width(), fitted.width());

    // The page follows the preview's; a click on an exercise there draws it anew in the sheet.
    preview->TurnPage(-1);
    Settle(*preview);
    ASSERT_EQ(picture->Rows().size(), 30u);
    const std::shared_ptr<const Worksheet> before = preview->Sheet();
    const QImage shownBefore = picture->Picture();
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->CentreOf(19));
    Settle(*preview);
    EXPECT_EQ(Changed(*before, *preview->Sheet()),
              (std::vector<std::pair<int32_t, int32_t>>{{1, 4}}));
    EXPECT_FALSE(picture->Picture() == shownBefore) << "the enlarged page shows it";
    // Ctrl+Z there takes it back.
    QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
    Settle(*preview);
    EXPECT_EQ(preview->Sheet(), before);
}

TEST_F(PreviewZoomTest, ADoubleClickOpensThePageAndChangesNoExercise) {
    const auto window = MakeWindow();
    Show(*window);
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    const std::shared_ptr<const Worksheet> before = preview->Sheet();
    PreviewPicture* picture = preview->Picture();
    QTest::mouseDClick(picture, Qt::LeftButton, {}, picture->CentreOf(3));
    Settle(*preview);
    ASSERT_NE(preview->Zoom(), nullptr);
    EXPECT_TRUE(preview->Zoom()->isVisible());
    EXPECT_EQ(Rows(*preview->Sheet()), Rows(*before));
    EXPECT_FALSE(preview->Undo()) << "nothing to take back";
}

}  // namespace
}  // namespace dudedur::app
