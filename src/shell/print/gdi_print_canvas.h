// The page layout's canvas on a Windows device context: a printer's or the preview's.
#pragma once

#include <windows.h>

#include "core/print/print_canvas.h"

namespace topfland {

class GdiPrintCanvas : public PrintCanvas {
  public:
    // abortProc, when given, is asked at each page boundary as well: not every spooler
    // calls the procedure installed with SetAbortProc from EndPage.
    GdiPrintCanvas(HDC dc, bool printer, ABORTPROC abortProc = nullptr)
        : dc_(dc), printer_(printer), abortProc_(abortProc) {}
    ~GdiPrintCanvas() override { releaseFonts(); }
    GdiPrintCanvas(const GdiPrintCanvas&) = delete;
    GdiPrintCanvas& operator=(const GdiPrintCanvas&) = delete;

    bool isPrinter() const override { return printer_; }
    void setUpPage(const PageGeometry& geometry) override;
    void createFonts() override;
    void selectFont(PrintFont font) override;
    void releaseFonts() override;
    void setTextAlign(TextAlign align) override;
    void setTextColor(std::uint32_t colour) override;
    void textOut(int x, int y, std::string_view text) override;
    void stretchPicture(const DecodedPicture& picture, int x, int y, int width,
                        int height) override;
    bool nextPage() override;

  private:
    HDC dc_;
    bool printer_;
    ABORTPROC abortProc_;
    HFONT fonts_[3] = {};
    HGDIOBJ previousFont_ = nullptr;
    bool fontsMade_ = false;
};

}  // namespace topfland
