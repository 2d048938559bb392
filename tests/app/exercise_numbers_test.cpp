// The box "Liczby w zadaniach" on the page "Więcej opcji": the smallest argument, the smallest
// result and the times tables, their section of the settings file, and the live count.
#include <QAccessible>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QSpinBox>
#include <QTest>

#include "window_fixture.h"

namespace dudedur::app {
namespace {

// Qt's toStdString gives UTF-8, so the Polish texts compare as the literals below and gtest prints
// them readably on failure.
std::string Str(const QString& text) { return text.toStdString(); }

// The label tied to a control.
const QLabel* LabelOf(const QWidget& window, const QWidget* control) {
    // Walks every QLabel under the window and returns the first whose buddy is the control;
    // callers ASSERT on the result because no tied label gives nullptr.
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->buddy() == control) return label;
    }
    return nullptr;
}

TEST_F(WindowTest, ExerciseNumbersStandInTheirOwnBoxBelowTheMoreOptions) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    QGroupBox* box = ui.AdvGroupBox5();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->parentWidget(), ui.AdvOfficePageWiecej());
    EXPECT_EQ(Str(box->title()), "  Liczby w zadaniach  ");
    EXPECT_EQ(box->x(), ui.AdvGroupBox4()->x());
    EXPECT_EQ(box->width(), ui.AdvGroupBox4()->width());
    // QRect::bottom() is top + height - 1, so box 4 spanning y 12 to 150 puts this box at y 160 or
    // lower, leaving a gap of at least nine pixels.
    EXPECT_GE(box->y(), ui.AdvGroupBox4()->geometry().bottom() + 10) << "below, not touching";
    // 429 is taken as the usable height of the page, so the whole box, bottom edge included, must
    // lie inside it.
    EXPECT_LE(box->geometry().bottom(), 429) << "within the page";

    // One row per spin box: the control, the text its label and accessible name must both carry,
    // and its exact place in the box's coordinates.
    struct Spin {
        QSpinBox* spin;
        const char* label;
        QRect place;
    };
    // Both boxes share x 232 and size 70 by 21, one 27 pixels under the other, so their labels
    // line up in one column.
    const Spin spins[] = {
        {ui.AdvSpinEditNajmniejszaLiczba(), "Najmniejsza liczba w zadaniu", {232, 24, 70, 21}},
        {ui.AdvSpinEditNajmniejszyWynik(), "Najmniejszy wynik", {232, 51, 70, 21}},
    };
    for (const Spin& s : spins) {
        SCOPED_TRACE(s.label);
        ASSERT_NE(s.spin, nullptr);
        EXPECT_EQ(s.spin->parentWidget(), box);
        EXPECT_EQ(s.spin->geometry(), s.place);
        EXPECT_EQ(s.spin->minimum(), 0);
        EXPECT_EQ(s.spin->maximum(), 100);
        EXPECT_EQ(s.spin->value(), 0) << "first run";
        const QLabel* label = LabelOf(*window, s.spin);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(Str(label->text()), s.label);
        // right() is inclusive, so a label may end on the spin box's own x but must not reach into
        // it.
        EXPECT_LE(label->geometry().right(), s.spin->x()) << "the label stands to the left";
        EXPECT_EQ(Str(s.spin->accessibleName()), s.label);
    }

    // The caption is found as the buddy of table 0 alone, so the one caption serves the whole row
    // of checkboxes.
    const QLabel* caption = LabelOf(*window, ui.AdvOfficeCheckGroupTabliczka(0));
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(Str(caption->text()), "Tabliczka mnożenia: przez");
    // A null rectangle at first; it is read only for n > 0, after the first pass has stored table
    // 0's place.
    QRect previous;
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        QCheckBox* table = ui.AdvOfficeCheckGroupTabliczka(n);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(Str(table->text()), std::to_string(n));
        EXPECT_EQ(Str(table->accessibleName()), "Tabliczka mnożenia: przez " + std::to_string(n));
        EXPECT_TRUE(table->isChecked()) << "first run: every table";
        // mapTo puts the checkbox in box coordinates even if it sits inside an inner widget, so
        // the caption, the box width and the previous checkbox are compared in one frame.
        const QRect place(table->mapTo(box, QPoint(0, 0)), table->size());
        EXPECT_GT(place.top(), caption->geometry().bottom()) << "the row stands below its caption";
        EXPECT_LE(place.right(), box->width() - 10) << "within the box";
        // A width under the size hint would clip the number text; e.g. "10" needs more room than
        // "0".
        EXPECT_GE(table->width(), table->sizeHint().width()) << "its number is not cut";
        if (n > 0) {
            EXPECT_EQ(place.top(), previous.top()) << "one row";
            // Each left edge past the previous right edge keeps the tables ordered 0 to 10, left
            // to right, with no overlap.
            EXPECT_GT(place.left(), previous.right()) << "after the box before it";
        }
        previous = place;
    }
}

TEST_F(WindowTest, ExerciseNumbersAreSavedInTheirOwnSectionAndLoadedBack) {
    {
        const auto window = MakeWindow();
        // Closing a window that was never changed writes the settings file with every option at
        // its default.
        window->close();
    }
    EXPECT_EQ(testing::ReadFile(SettingsFile()).find("[Zadania]"), std::string::npos)
        << "no section for the defaults";
    {
        const auto window = MakeWindow();
        const Controls ui(*window);
        ui.AdvSpinEditNajmniejszaLiczba()->setValue(5);
        ui.AdvSpinEditNajmniejszyWynik()->setValue(12);
        for (int n = 0; n <= 10; ++n) {
            // Only tables 2, 5 and 10 stay ticked, so both the file line and the bit mask below
            // have something to check.
            ui.AdvOfficeCheckGroupTabliczka(n)->setChecked(n == 2 || n == 5 || n == 10);
        }
        window->close();
    }
    const std::string text = testing::ReadFile(SettingsFile());
    // The three keys must follow one another in this order, the ticked tables written as their
    // numbers in ascending order, separated by commas.
    EXPECT_NE(text.find("AdvSpinEditNajmniejszaLiczba=5\n"
                        "AdvSpinEditNajmniejszyWynik=12\nAdvOfficeCheckGroupTabliczka=2,5,10\n"),
              std::string::npos)
        << text;
    const auto again = MakeWindow();
    const Controls ui(*again);
    EXPECT_EQ(ui.AdvSpinEditNajmniejszaLiczba()->value(), 5);
    EXPECT_EQ(ui.AdvSpinEditNajmniejszyWynik()->value(), 12);
    for (int n = 0; n <= 10; ++n) {
        EXPECT_EQ(ui.AdvOfficeCheckGroupTabliczka(n)->isChecked(), n == 2 || n == 5 || n == 10)
            << n;
    }
    // Inside FormOptions the tables are a mask with bit n for table n: 2, 5 and 10 give 4 + 32 +
    // 1024 = 1060.
    EXPECT_EQ(again->ReadFormOptions().AdvOfficeCheckGroupTabliczka,
              (1u << 2) | (1u << 5) | (1u << 10));
}

TEST_F(WindowTest, TheCountFollowsTheExerciseNumbers) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    // The count is worked out off the GUI thread, so each check waits through EventuallyReads
    // instead of reading the label once.
    const auto shows = [&](const std::string& text) {
        EXPECT_TRUE(EventuallyReads(ui.LabelPasujace(), text));
    };
    // First run: addition within 10, two arguments.
    shows("Pasujących zadań: 66");
    // The smallest number binds both addends, and with sums up to 10 only the pair of fives is
    // left.
    ui.AdvSpinEditNajmniejszaLiczba()->setValue(5);
    shows("Pasujących zadań: 1");  // 5 + 5
    ui.AdvSpinEditNajmniejszaLiczba()->setValue(0);
    // A smallest result of 10 with results up to 10 pins the sum at exactly 10: the first addend
    // runs 0 to 10, giving 11.
    ui.AdvSpinEditNajmniejszyWynik()->setValue(10);
    shows("Pasujących zadań: 11");  // 0 + 10 to 10 + 0
    ui.AdvSpinEditNajmniejszyWynik()->setValue(0);
    ui.CBMnozenie()->setChecked(true);
    // 133 = the 66 additions + 67 multiplications within 20 with every table ticked.
    shows("Pasujących zadań: 133");
    // Products within 20 by 3: 3 * 0 to 3 * 6 and 0 * 3 to 6 * 3, 3 * 3 once.
    for (int n = 0; n <= 10; ++n) ui.AdvOfficeCheckGroupTabliczka(n)->setChecked(n == 3);
    // 3 * 0 to 3 * 6 is 7 exercises, 0 * 3 to 6 * 3 another 7, less the shared 3 * 3: 13, and 66 +
    // 13 = 79.
    shows("Pasujących zadań: 79");
    // No table leaves multiplication without an exercise: named, not silently left out.
    ui.AdvOfficeCheckGroupTabliczka(3)->setChecked(false);
    // Multiplication is still ticked but has no table, so the label names it instead of counting
    // addition's 66 alone.
    shows("Mnożenie: żadne zadanie nie pasuje do wybranych opcji");
    ui.CBDodawanie()->setChecked(false);
    // Multiplication alone stays ticked, still without a table, so nothing fits and the message
    // names no operation.
    shows("Żadne zadanie nie pasuje do wybranych opcji");
}

TEST_F(WindowTest, ExerciseNumbersFollowTheMoreOptionsInTheTabOrder) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    QStringList expected = {"AdvComboBoxPrzekraczanie", "AdvComboBoxPowtorzenia",
                            "AdvOfficeCheckBoxLiniaUcznia", "AdvSpinEditNajmniejszaLiczba",
                            "AdvSpinEditNajmniejszyWynik"};
    for (int n = 0; n <= 10; ++n) {
        expected << QStringLiteral("AdvOfficeCheckGroupTabliczka%1").arg(n);
    }
    // FocusOrder must give back the list unchanged: the two spin boxes come right after the
    // pupil's-line checkbox, then the tables in order 0 to 10.
    EXPECT_EQ(ui.FocusOrder(expected), expected);
}

}  // namespace
}  // namespace dudedur::app
