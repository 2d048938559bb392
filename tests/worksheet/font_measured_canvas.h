// A recording canvas that measures every text as the printed page does, with the installed fonts,
// where RecordingCanvas has fixed metrics: for tests of what fits where on paper.
#pragma once

#include <cstdint>
#include <string_view>

#include "pdf/pango_canvas.h"
#include "recording_pdf.h"

namespace dudedur::testing {

class FontMeasuredCanvas : public RecordingCanvas {
  public:
    int32_t TextWidth(std::string_view text) override {
        fonts_.font = font;
        return fonts_.TextWidth(text);
    }
    int32_t TextHeight(std::string_view text) override {
        fonts_.font = font;
        return fonts_.TextHeight(text);
    }

  private:
    PangoCanvas fonts_;
};

}  // namespace dudedur::testing
