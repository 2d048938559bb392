// The preview keeps the teacher's work: options that leave the exercises as they are keep them,
// those drawn anew by hand included; every sheet drawn anew, by "Losuj ponownie" or by an option,
// is taken back with Ctrl+Z one at a time; and paging with the keyboard never lands on a button
// that draws a new sheet.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "preview_fixture.h"
#include "worksheet/make_sheet.h"

namespace dudedur::app {
namespace {

class PreviewKeepsTest : public PreviewTest {
  protected:
    // The sheet the preview would write: its draw tells which exercises it holds.
    static std::shared_ptr<const MadeSheet> Made(PreviewPage& preview) {
        const Result<std::shared_ptr<const MadeSheet>> made = preview.SettledSheet();
        EXPECT_TRUE(made.ok()) << made.message();
        return made.ok() ? made.value() : nullptr;
    }

    static void PressCtrlZ(PreviewPage& preview) {
        QTest::keyClick(preview.Picture(), Qt::Key_Z, Qt::ControlModifier);
        Settle(preview);
    }
};

TEST_F(PreviewKeepsTest, OptionsThatLeaveTheExercisesKeepThemRedrawnOnesIncluded) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvComboBoxLiczbaZadan()->setCurrentIndex(0);  // 10 rows, as large print has them
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    const std::shared_ptr<const Worksheet> original = preview->Sheet();
    ASSERT_TRUE(preview->RedrawRow(1, 4));
    Settle(*preview);
    const auto redrawn = Rows(*preview->Sheet());
    ASSERT_EQ(Changed(*original, *preview->Sheet()),
              (std::vector<std::pair<int32_t, int32_t>>{{1, 4}}));

    const struct {
        const char* name;
        std::function<void()> change;
    } changes[] = {
        {"the pupil line", [&] { ui.AdvOfficeCheckBoxLiniaUcznia()->setChecked(true); }},
        {"one set to a page", [&] { ui.AdvComboBoxLiczbaNaStronie()->setCurrentIndex(0); }},
        {"large print", [&] { ui.AdvOfficeCheckBoxDuzyDruk()->click(); }},
        {"two groups", [&] { ui.AdvComboBoxArkuszDla()->setCurrentIndex(1); }},
        {"three groups", [&] { ui.AdvSpinEditLiczbaGrup()->setValue(3); }},
        {"large print off", [&] { ui.AdvOfficeCheckBoxDuzyDruk()->click(); }},
    };
    for (const auto& c : changes) {
        c.change();
        Settle(*preview);
        ASSERT_NE(preview->Sheet(), nullptr) << c.name;
        EXPECT_EQ(Rows(*preview->Sheet()), redrawn) << c.name;
    }
    EXPECT_EQ(Made(*preview)->versions.size(), 3u) << "the groups are in the sheet";
    EXPECT_TRUE(preview->Sheet()->options.pupilLine);

    // Ctrl+Z takes back the exercise drawn anew, under the options shown now; then nothing.
    PressCtrlZ(*preview);
    EXPECT_EQ(Rows(*preview->Sheet()), Rows(*original));
    EXPECT_TRUE(preview->Sheet()->options.pupilLine);
    EXPECT_EQ(Made(*preview)->versions.size(), 3u);
    EXPECT_FALSE(preview->Undo());
}

TEST_F(PreviewKeepsTest, EverySheetDrawnAnewIsTakenBackOneAtATime) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    const int firstRange = ui.ComboZakresDodawanie()->currentIndex();
    const auto first = Made(*preview);
    const auto firstRows = Rows(*preview->Sheet());
    ASSERT_TRUE(preview->RedrawRow(0, 0));
    const auto redrawn = Made(*preview);
    window->findChild<QPushButton*>(QStringLiteral("ButtonLosujPonownie"))->click();
    const auto again = Made(*preview);
    EXPECT_NE(again->draw.seed, first->draw.seed);
    // A range changes which exercises fit: a new sheet, which Ctrl+Z can take back too.
    ui.ComboZakresDodawanie()->setCurrentIndex(6);
    const auto wider = Made(*preview);
    EXPECT_NE(wider->draw.seed, again->draw.seed);

    // Each step back brings the draw before, made with the options shown.
    for (const auto& before : {again, redrawn, first}) {
        PressCtrlZ(*preview);
        const auto shown = Made(*preview);
        EXPECT_EQ(shown->draw, before->draw);
        EXPECT_TRUE(shown->spec == wider->spec);
    }
    EXPECT_FALSE(preview->Undo());

    // Back to the first range: a new sheet, and Ctrl+Z brings the very first exercises.
    ui.ComboZakresDodawanie()->setCurrentIndex(firstRange);
    Settle(*preview);
    PressCtrlZ(*preview);
    EXPECT_EQ(Made(*preview)->draw, first->draw);
    EXPECT_EQ(Rows(*preview->Sheet()), firstRows);
}

TEST_F(PreviewKeepsTest, PagingWithSpaceNeverLandsOnLosujPonownie) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(2);  // 4 sets: three pages
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    const auto shown = Made(*preview);
    auto* next = window->findChild<QPushButton*>(QStringLiteral("ButtonNastepnaStrona"));
    auto* previous = window->findChild<QPushButton*>(QStringLiteral("ButtonPoprzedniaStrona"));
    auto* drawAgain = window->findChild<QPushButton*>(QStringLiteral("ButtonLosujPonownie"));
    next->setFocus();
    ASSERT_TRUE(next->hasFocus());
    QTest::keyClick(next, Qt::Key_Space);
    QTest::keyClick(next, Qt::Key_Space);
    Settle(*preview);
    EXPECT_EQ(preview->Page(), 3);
    EXPECT_FALSE(next->isEnabled());
    EXPECT_NE(QApplication::focusWidget(), drawAgain);
    EXPECT_EQ(QApplication::focusWidget(), previous);

    // The next Space turns a page back, and the sheet stays.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    Settle(*preview);
    EXPECT_EQ(preview->Page(), 2);
    EXPECT_EQ(Made(*preview), shown);
    // At the first page, the focus goes to ">" in turn.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(preview->Page(), 1);
    EXPECT_EQ(QApplication::focusWidget(), next);
}

}  // namespace
}  // namespace dudedur::app
