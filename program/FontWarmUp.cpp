// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/FontWarmUp.h"

#include <fontconfig/fontconfig.h>

#include <functional>
#include <thread>

#include "start/frmStartDesign.h"
#include "toolkit/FontFamilies.h"

namespace {

// Qt's own FcInit() later finds the configuration already loaded; fontconfig
// makes concurrent first calls safe, so an early Qt call costs time, not harm.
void warmUp(const tk::FormDesign& design) {
    FcInit();
    const auto ask = [](const tk::FontSpec& font) {
        if (font.family) tk::installedFamilyFor(QString::fromUtf8(font.family));
    };
    ask(design.font);
    for (const tk::ControlDesign& row : design.controls) ask(row.font);
}

class FontWarmUp {
public:
    ~FontWarmUp() { wait(); }
    void wait() {
        if (thread_.joinable()) thread_.join();
    }

private:
    // Made before the thread starts, so that it outlives this object, whose
    // destructor waits for the thread, when a program exits before the thread
    // is done: objects like these are destroyed in the reverse order of their
    // making.
    const tk::FormDesign& design_ = frmStartDesign();
    std::thread thread_{warmUp, std::cref(design_)};
};

// Built before main() runs, as this file is linked in through startProgram().
FontWarmUp fontWarmUp;

}  // namespace

void waitForFontWarmUp() {
    fontWarmUp.wait();
}
