// The page "Podgląd": the worksheet of the window's options as it will print, page by page,
// made and drawn off the window's thread. It follows every change of an option, keeping the
// exercises when the change leaves them as they were (DrawKeepsExercises); "Losuj ponownie" draws
// a whole new sheet; a click on an exercise (or Enter on the one selected) draws another in its
// place. Ctrl+Z takes back each of these, one at a time. "Powiększ", or a double-click, shows the
// page in a window of its own. The sheet it shows is the one "Generuj zadania" writes once the
// page exists.
#pragma once

#include <QWidget>
#include <cstdint>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <vector>

#include "common/status.h"
#include "worksheet/make_sheet.h"
#include "worksheet/sheet_definition.h"

class QLabel;
class QPushButton;

namespace dudedur {
struct Worksheet;
}  // namespace dudedur

namespace dudedur::app {

class PreviewPicture;
class PreviewZoom;
struct PagePicture;

// A sheet made on a worker thread, or why there is none.
struct SheetAnswer {
    int request = 0;
    Status status = Status::Ok();
    std::shared_ptr<const MadeSheet> made = nullptr;
    // Whether it replaces the exercises shown, so that Undo brings them back.
    bool undoable = false;
};

class PreviewPage : public QWidget {
    Q_OBJECT

  public:
    // `currentSpec` reads the window's options; `newSeed` gives the seed of each new sheet. Makes
    // nothing until Refresh.
    PreviewPage(std::function<Result<SheetDefinition>()> currentSpec,
                std::function<uint64_t()> newSeed, QWidget* parent);
    ~PreviewPage() override;

    // Makes the sheet of the window's current options, off the window's thread; the page shows
    // it when it is the newest asked for. When the change of options keeps the exercises of the
    // sheet asked for before, they are kept, redrawn ones included; else the sheet is drawn anew,
    // and Undo takes that back.
    void Refresh();
    // "Losuj ponownie": a new sheet of the same options, which Undo takes back.
    void DrawAgain();
    // The newest sheet asked for, with every version, waiting for it when it is still being made;
    // or why there is none, to show the user. "Generuj zadania" writes it as it is.
    Result<std::shared_ptr<const MadeSheet>> SettledSheet();

    // What the page shows now: the sheet's first version (null while none), the page from 1.
    std::shared_ptr<const Worksheet> Sheet() const { return sheet_; }
    int32_t Page() const { return page_; }
    // Whether a sheet or a picture is still on its way.
    bool Busy() const;
    PreviewPicture* Picture() const { return picture_; }

    // Draws another exercise in place of row `row` of set `set` of the first version, the other
    // versions following it; false when its group has no other, or the sheet has as many
    // exercises drawn anew as its codes hold.
    bool RedrawRow(int32_t set, int32_t row);
    // Takes back the last redrawn exercise or sheet drawn anew; false when there is none. What
    // it brings back is made with the window's options as they are now.
    bool Undo();
    // Turns to the page `step` pages on, within the sheet.
    void TurnPage(int32_t step);
    // Says under the picture, in place of the hint, that a sheet for a class is drawn anew with
    // its versions when written, or shows the hint again.
    void ShowClassNote(bool forClass);
    // "Powiększ": shows the page in its own window, following the page; the window, once made.
    void OpenZoom();
    PreviewZoom* Zoom() const { return zoom_; }

  Q_SIGNALS:
    // A new picture is shown.
    void PictureShown();

  private:
    // Makes the sheet of `spec` and `draw`; `undoable` when it replaces the exercises shown.
    void StartSheet(const SheetDefinition& spec, const SheetDraw& draw, bool undoable);
    void AdoptSheet(const SheetAnswer& answer);
    // Adopts the newest sheet asked for, waiting for it.
    void Settle();
    void SetSheet(std::shared_ptr<const MadeSheet> made);
    void RequestPicture();
    void ShowPicture(const PagePicture& answer);
    // Shows what the page shows in the enlarged window, when it is open.
    void FollowInZoom();
    void ShowPageNumber();
    // The resolution that fits the sheet's paper into the picture, in device pixels.
    double DotsPerInch(const Worksheet& sheet) const;

    std::function<Result<SheetDefinition>()> currentSpec_;
    std::function<uint64_t()> newSeed_;
    PreviewPicture* picture_ = nullptr;
    QPushButton* previous_ = nullptr;
    QPushButton* next_ = nullptr;
    QLabel* pageNumber_ = nullptr;
    QPushButton* drawAgain_ = nullptr;
    QPushButton* enlarge_ = nullptr;
    QLabel* hint_ = nullptr;
    PreviewZoom* zoom_ = nullptr;

    // The newest sheet asked for, and the one whose answer the page holds: answers to older ones
    // are dropped.
    int sheetRequest_ = 0;
    int adoptedRequest_ = 0;
    std::shared_future<SheetAnswer> pendingSheet_;
    // The definition and draw of the newest sheet asked for that the options allowed: a change of
    // options is measured against them.
    std::optional<SheetDefinition> askedSpec_;
    SheetDraw askedDraw_;
    Status status_ = Status::Ok();
    // The sheet, and its first version, which the page shows.
    std::shared_ptr<const MadeSheet> made_;
    std::shared_ptr<const Worksheet> sheet_;
    // The last sheet the options allowed, which a sheet drawn anew replaces.
    std::shared_ptr<const MadeSheet> lastMade_;
    // The sheets before each redrawn exercise or sheet drawn anew, the last on top.
    std::vector<std::shared_ptr<const MadeSheet>> undo_;
    // Whether the last exercise chosen by a click was drawn anew: a double-click takes it back.
    bool clickRedrew_ = false;
    int32_t page_ = 1;
    // The sheet and page of the picture shown.
    std::shared_ptr<const Worksheet> shownSheet_;
    int32_t shownPage_ = 0;
};

}  // namespace dudedur::app
