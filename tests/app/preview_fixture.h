// The page "Podgląd" as the tests reach it: opened, waited for, and its sheets compared row by row.
#pragma once

#include <cairo.h>

#include <QImage>
#include <QLabel>
#include <QTest>
#include <tuple>
#include <utility>
#include <vector>

#include "app/preview_page.h"
#include "app/preview_picture.h"
#include "window_fixture.h"
#include "worksheet/page_preview.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_pages.h"

namespace dudedur::app {

using RowKey = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;  // op2, group, index,
                                                                         // blank, part
inline std::vector<std::vector<RowKey>> Rows(const Worksheet& sheet) {
    std::vector<std::vector<RowKey>> sets;
    for (const WorksheetSet& set : sheet.sets) {
        sets.emplace_back();
        for (const WorksheetRow& row : set.rows) {
            sets.back().emplace_back(row.problem.op2, row.group, row.index, row.blank, row.part);
        }
    }
    return sets;
}

// The page as DrawWorksheetPage draws it, at the preview's size.
inline QImage ExpectedPicture(const Worksheet& sheet, int32_t page, const PreviewPicture& picture) {
    PictureDrawer drawer;
    const PagePreview preview = DrawPagePreview(
        drawer, sheet, page, FittingDotsPerInch(sheet, picture.width(), picture.height()));
    cairo_surface_t* surface = preview.picture.Surface();
    return QImage(cairo_image_surface_get_data(surface), cairo_image_surface_get_width(surface),
                  cairo_image_surface_get_height(surface), cairo_image_surface_get_stride(surface),
                  QImage::Format_RGB32)
        .copy();
}

class PreviewTest : public WindowTest {
  protected:
    // Opens the page and waits for its first sheet.
    PreviewPage* OpenPreview(TFormZadaniaForm& window) {
        const Controls ui(window);
        ui.AdvOfficePager1()->setCurrentWidget(ui.AdvOfficePagePodglad());
        auto* preview = window.findChild<PreviewPage*>();
        EXPECT_NE(preview, nullptr);
        if (preview != nullptr) Settle(*preview);
        return preview;
    }

    static void Settle(const PreviewPage& preview) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !preview.Busy(); }, 20000))
            << "the preview is still making its sheet";
    }

    // The page shown is the sheet's page `page`, drawn as it prints.
    static void ExpectShows(const PreviewPage& preview, int32_t page) {
        ASSERT_NE(preview.Sheet(), nullptr);
        EXPECT_EQ(preview.Page(), page);
        const QImage expected = ExpectedPicture(*preview.Sheet(), page, *preview.Picture());
        EXPECT_TRUE(preview.Picture()->Picture() == expected) << "page " << page;
    }

    static QString PageNumber(const TFormZadaniaForm& window) {
        return window.findChild<QLabel*>(QStringLiteral("LabelStrona"))->text();
    }
};

// The rows where two sheets differ, as (set, row).
inline std::vector<std::pair<int32_t, int32_t>> Changed(const Worksheet& a, const Worksheet& b) {
    std::vector<std::pair<int32_t, int32_t>> changed;
    const auto rowsA = Rows(a);
    const auto rowsB = Rows(b);
    for (std::size_t i = 0; i < rowsA.size(); ++i) {
        for (std::size_t j = 0; j < rowsA[i].size(); ++j) {
            if (rowsA[i][j] != rowsB[i][j]) changed.emplace_back(i, j);
        }
    }
    return changed;
}

}  // namespace dudedur::app
