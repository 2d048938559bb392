// The page "Podgląd": made only once opened, it shows the sheet of the options the window shows
// and follows their changes; a click or Enter draws one exercise anew and Ctrl+Z takes it back;
// "Generuj zadania" then writes the sheet it shows.
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "pdf/Pdfhdr.h"
#include "pdf_text.h"
#include "preview_fixture.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur::app {
namespace {

TEST_F(PreviewTest, IsMadeOnlyOnceOpenedThenShowsAndFollowsTheOptions) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.CBOdejmowanie()->setChecked(true);
    EXPECT_EQ(window->findChild<PreviewPage*>(), nullptr) << "nothing before the page opens";

    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    ASSERT_NE(preview->Sheet(), nullptr);
    EXPECT_EQ(preview->Sheet()->sets.size(), 2u);
    EXPECT_EQ(preview->Sheet()->sets[0].rows.size(), 15u);
    ExpectShows(*preview, 1);
    EXPECT_EQ(PageNumber(*window), QStringLiteral("Strona 1 z 2"));
    // Every control of the page says what it is to a screen reader.
    EXPECT_EQ(preview->Picture()->accessibleName(), QStringLiteral("Podgląd arkusza"));
    for (const char* name :
         {"ButtonPoprzedniaStrona", "ButtonNastepnaStrona", "ButtonLosujPonownie"}) {
        const auto* button = window->findChild<QPushButton*>(QString::fromUtf8(name));
        ASSERT_NE(button, nullptr) << name;
        EXPECT_FALSE(button->accessibleName().isEmpty()) << name;
    }

    // Four sets of multiplications: three pages, the last the answers.
    ui.CBDodawanie()->setChecked(false);
    ui.CBOdejmowanie()->setChecked(false);
    ui.CBMnozenie()->setChecked(true);
    ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(2);
    Settle(*preview);
    ASSERT_EQ(preview->Sheet()->sets.size(), 4u);
    for (const auto& set : Rows(*preview->Sheet())) {
        for (const RowKey& row : set) EXPECT_EQ(std::get<0>(row), kOpMul);
    }
    ExpectShows(*preview, 1);
    EXPECT_EQ(PageNumber(*window), QStringLiteral("Strona 1 z 3"));

    auto* next = window->findChild<QPushButton*>(QStringLiteral("ButtonNastepnaStrona"));
    next->click();
    next->click();
    Settle(*preview);
    ExpectShows(*preview, 3);
    EXPECT_EQ(PageNumber(*window), QStringLiteral("Strona 3 z 3 – odpowiedzi"));
    EXPECT_FALSE(next->isEnabled());

    // No operation: the page says why, as the generate button would.
    ui.CBMnozenie()->setChecked(false);
    Settle(*preview);
    EXPECT_EQ(preview->Sheet(), nullptr);
    EXPECT_TRUE(preview->Picture()->Picture().isNull());

    // "Losuj ponownie" draws a whole new sheet of the same options.
    ui.CBDodawanie()->setChecked(true);
    Settle(*preview);
    const std::shared_ptr<const Worksheet> before = preview->Sheet();
    window->findChild<QPushButton*>(QStringLiteral("ButtonLosujPonownie"))->click();
    Settle(*preview);
    ASSERT_NE(preview->Sheet(), before);
    EXPECT_NE(Rows(*preview->Sheet()), Rows(*before));
    EXPECT_EQ(preview->Sheet()->sets.size(), before->sets.size());
}

TEST_F(PreviewTest, AClickOrEnterDrawsOneExerciseAnewAndCtrlZTakesItBack) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    ui.AdvOfficeCheckBoxNiewiadoma()->setChecked(true);
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    PreviewPicture* picture = preview->Picture();
    const std::shared_ptr<const Worksheet> original = preview->Sheet();
    ASSERT_EQ(picture->Rows().size(), 30u);  // both sets of the landscape page

    // A click on the 20th exercise of the page: row 5 of set 2.
    const RowPlace clicked = picture->Rows()[19];
    EXPECT_EQ(clicked.set, 1);
    EXPECT_EQ(clicked.row, 4);
    QTest::mouseClick(picture, Qt::LeftButton, {}, picture->CentreOf(19));
    Settle(*preview);
    const std::shared_ptr<const Worksheet> redrawn = preview->Sheet();
    ASSERT_EQ(Changed(*original, *redrawn), (std::vector<std::pair<int32_t, int32_t>>{{1, 4}}));
    EXPECT_EQ(redrawn->sets[1].rows[4].group, original->sets[1].rows[4].group);
    ExpectShows(*preview, 1);

    // The answers page follows.
    preview->TurnPage(1);
    Settle(*preview);
    ExpectShows(*preview, 2);
    EXPECT_FALSE(preview->Picture()->Picture() == ExpectedPicture(*original, 2, *picture));

    // Ctrl+Z brings the exercise back.
    QTest::keyClick(picture, Qt::Key_Z, Qt::ControlModifier);
    Settle(*preview);
    EXPECT_EQ(preview->Sheet(), original);
    ExpectShows(*preview, 2);

    // From the keyboard: the third exercise of the first page, chosen with Enter.
    preview->TurnPage(-1);
    Settle(*preview);
    picture->setFocus();
    QTest::keyClick(picture, Qt::Key_Down);
    QTest::keyClick(picture, Qt::Key_Down);
    EXPECT_EQ(picture->Selected(), 2);
    QTest::keyClick(picture, Qt::Key_Return);
    Settle(*preview);
    EXPECT_EQ(Changed(*original, *preview->Sheet()),
              (std::vector<std::pair<int32_t, int32_t>>{{0, 2}}));
    EXPECT_TRUE(preview->Undo());
    EXPECT_FALSE(preview->Undo());
    EXPECT_EQ(preview->Sheet(), original);
}

// The text of every page of a document, line by line, red values marked.
std::vector<std::vector<std::string>> DocumentText(const std::string& path) {
    std::vector<std::vector<std::string>> pages;
    for (const testing::PdfPage& page : testing::ReadPdfPages(path)) {
        pages.emplace_back();
        for (const testing::PdfLine& line : page.Lines()) {
            pages.back().push_back(line.CompactMarked());
        }
    }
    return pages;
}

TEST_F(PreviewTest, GenerateWritesTheSheetThePreviewShows) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    ASSERT_TRUE(preview->RedrawRow(0, 0));
    Settle(*preview);
    // An option changed just before the press: the sheet of the new options is waited for.
    ui.AdvComboBoxLiczbaZestawow()->setCurrentIndex(0);
    ui.AdvGlowButtonGen()->click();
    ASSERT_TRUE(messages.empty());
    ASSERT_TRUE(errors.empty());
    const std::vector<std::string> files = OutputFiles();
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(opened, files);

    Settle(*preview);
    ASSERT_EQ(preview->Sheet()->sets.size(), 1u);
    // The previewed sheet, dated as the written one, printed alike.
    Worksheet shown = *preview->Sheet();
    shown.documentTime = window->LastDocumentTime();
    const std::string expected = home / "expected.pdf";
    TRolePDF pdf;
    ASSERT_TRUE(WriteWorksheetDocument(pdf, shown, {.path = expected}).ok());
    const auto written = DocumentText(files[0]);
    EXPECT_EQ(written.size(), 2u);
    EXPECT_EQ(written, DocumentText(expected));

    // Once more: a redrawn exercise is written as shown.
    ASSERT_TRUE(preview->RedrawRow(0, 3));
    Settle(*preview);
    std::filesystem::remove(files[0]);
    ui.AdvGlowButtonGen()->click();
    ASSERT_EQ(OutputFiles().size(), 1u);
    shown = *preview->Sheet();
    shown.documentTime = window->LastDocumentTime();
    ASSERT_TRUE(WriteWorksheetDocument(pdf, shown, {.path = expected}).ok());
    EXPECT_EQ(DocumentText(OutputFiles()[0]), DocumentText(expected));
}

// Large print is previewed as it prints: one set of 10 rows to a portrait page, so two sets take
// three pages; every exercise of the page has its place where it is drawn.
TEST_F(PreviewTest, FollowsLargePrint) {
    const auto window = MakeWindow();
    const Controls ui(*window);
    Show(*window);
    PreviewPage* preview = OpenPreview(*window);
    ASSERT_NE(preview, nullptr);
    ui.AdvOfficeCheckBoxDuzyDruk()->click();
    Settle(*preview);
    ASSERT_NE(preview->Sheet(), nullptr);
    const Worksheet& sheet = *preview->Sheet();
    EXPECT_TRUE(sheet.options.largePrint);
    ASSERT_EQ(sheet.sets.size(), 2u);
    EXPECT_EQ(sheet.sets[0].rows.size(), 10u);
    EXPECT_EQ(WorksheetPaper(sheet).orientation, poPortrait);
    ExpectShows(*preview, 1);
    EXPECT_EQ(PageNumber(*window), QStringLiteral("Strona 1 z 3"));

    PictureDrawer drawer;
    const PagePreview page = DrawPagePreview(drawer, sheet, 1, 96);
    ASSERT_EQ(page.rows.size(), 10u);
    for (std::size_t k = 0; k < page.rows.size(); ++k) {
        EXPECT_EQ(page.rows[k].set, 0) << k;
        EXPECT_EQ(page.rows[k].row, static_cast<int32_t>(k));
    }
}

}  // namespace
}  // namespace dudedur::app
