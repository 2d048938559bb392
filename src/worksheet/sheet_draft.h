// The generate action in its steps, for a sheet that is made first and written later (the
// window's preview): the catalogues of a request, owned by one object, so that a worker thread
// makes a sheet from catalogues and a random source of its own; the sheet made from them; and a
// made sheet written as the generate action writes one.
#pragma once

#include <ctime>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "common/status.h"
#include "model/sweep.h"
#include "worksheet/generate_action.h"
#include "worksheet/worksheet.h"
#include "worksheet/worksheet_writer.h"

namespace dudedur {

class Dudedur;
class RandomSource;

// The catalogues of a request's parts, one per different set of generation options, each part
// paired with its own. Moving it keeps the parts pointing at its catalogues.
class RequestCatalogues {
  public:
    // Indexes the catalogues. Fails as the generate action does: no operation chosen, or no
    // exercise fits a part ("Część 2: …" on a sheet in parts). Touches no shared state.
    static Result<RequestCatalogues> Index(const GenerateRequest& request,
                                           const SweepProgress& progress = {});

    RequestCatalogues(const RequestCatalogues&) = delete;
    RequestCatalogues& operator=(const RequestCatalogues&) = delete;
    RequestCatalogues(RequestCatalogues&&) noexcept = default;
    RequestCatalogues& operator=(RequestCatalogues&&) noexcept = default;
    ~RequestCatalogues();

    // The parts in order with their catalogues, as MakeWorksheet takes them.
    std::span<const PartSource> Parts() const { return parts_; }

  private:
    RequestCatalogues() = default;

    std::unique_ptr<Dudedur> first_;  // the first part's
    std::vector<std::shared_ptr<Dudedur>> others_;
    std::vector<PartSource> parts_;
};

// Indexes a catalogue for every different set of generation options among `request`'s parts, the
// first in `first` and the others in `others` (both emptied first), and pairs each part with its
// catalogue. `progress` moves once through all the sweeps.
Result<std::vector<PartSource>> IndexRequestParts(const GenerateRequest& request, Dudedur& first,
                                                  std::vector<std::shared_ptr<Dudedur>>& others,
                                                  const SweepProgress& progress = {});

// A sheet of the request drawn from its catalogues with `random`, dated `documentTime`.
Worksheet MakeRequestedWorksheet(RequestCatalogues& catalogues, const GenerateRequest& request,
                                 std::time_t documentTime, RandomSource& random);

// Stamps `session.documentTime` with the session's clock and decides where the request's
// document goes: the output path, or a time-stamped name in the output folder (created when
// missing). Refuses, with the message to show, when the path may not be written.
Result<WorksheetFile> StampOutputFile(const GenerateRequest& request, WorksheetSession& session);

// Writes `worksheet`, already made, for `request` as the generate action writes the sheet it
// makes: stamps the time, checks the path and writes the document. The written sheet carries the
// new time and the same exercises; it is kept in `session.worksheet`. `session.model` is not
// used. Returns the path written, or the refusal or error to show.
Result<std::string> WriteMadeWorksheet(const GenerateRequest& request, const Worksheet& worksheet,
                                       WorksheetSession& session);

}  // namespace dudedur
