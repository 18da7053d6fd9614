/*
 * Shrinks a window step by step before closing it, and spells a currency amount in Indonesian
 * words. The animation works in twips turned into pixels and lets events run between steps, so the
 * window may vanish midway. The wording rounds first, splits the whole part into groups of three
 * digits, and words each group from the left with its scale word.
 */
#include "pos/shell/common/modEtc.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <cmath>
#include <vector>

#include "platform/runtime/Conversions.h"
#include "platform/runtime/Error.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/Strings.h"

namespace modEtc {
namespace {

constexpr int TwipsPerPixel = 15;
// Rounds up to a full pixel: 100 twips give 114 / 15 = 7 pixels, 500 give 34.
int Px(int twips) { return (twips + TwipsPerPixel - 1) / TwipsPerPixel; }

}  // namespace

void CloseForm(QWidget* form) {
    // The guarded pointer turns null when the window is destroyed, which handlers run by
    // processEvents can cause; hence the test after each call.
    QPointer<QWidget> f(form);
    if (!f || !f->isVisible()) return;
    const QScreen* screen = f->screen() ? f->screen() : QGuiApplication::primaryScreen();
    const QRect avail = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    // Vertical phase: 100 twips a step down to 500 twips, kept centred.
    const int startH = f->height() * TwipsPerPixel;
    // The break normally ends this loop: 600 pixels shrink by 7 a step to 34 or less in 81 steps.
    // The count is a ceiling for a window whose minimum size stops it from shrinking.
    for (int i = 0; i < startH / 2 && f; ++i) {
        QCoreApplication::processEvents();
        if (!f) return;
        const int h = std::max(1, f->height() - Px(100));
        f->setGeometry(f->x(), avail.y() + (avail.height() - h) / 2, f->width(), h);
        if (h <= Px(500)) break;
    }
    if (!f) return;
    f->resize(f->width(), Px(30));
    // Horizontal phase down to 2000 twips.
    const int startW = f->width() * TwipsPerPixel;
    for (int i = 0; i < startW / 2 && f; ++i) {
        QCoreApplication::processEvents();
        if (!f) return;
        const int w = std::max(1, f->width() - Px(100));
        f->setGeometry(avail.x() + (avail.width() - w) / 2, f->y(), w, f->height());
        if (w <= Px(2000)) break;
    }
    if (f) f->close();
}

std::string AmountInWords(rt::Currency amount) {
    if (amount.raw < 0) rt::Raise(rt::errInvalidProcCall);
    // Words go to whole hundredths: 2.833 is "Dua 83/100", 0.345 "34/100"
    // (an exact half to the even hundredth, as amounts round).
    const rt::Currency shown = rt::Round(amount, 2);
    if (shown.raw == 0) return "Nol";

    const int64_t whole = shown.raw / rt::Currency::Scale;
    const int64_t hundredths = shown.raw % rt::Currency::Scale / 100;
    std::string cents;
    if (hundredths > 0) cents = " " + std::to_string(hundredths) + "/100";

    static const char* const digit[] = {"",      "satu ", "dua ",   "tiga ",    "empat ",
                                        "lima ", "enam ", "tujuh ", "delapan ", "sembilan "};
    static const char* const place[] = {"", "puluh ", "ratus "};
    static const char* const scale[] = {"", "ribu ", "juta ", "milyard ", "trilyun "};

    // The separator is read from the formatted text itself, so the split works whichever character
    // the format yields: "1,500" becomes "1" and "500".
    const std::string formatted = rt::Trim(rt::Format(rt::Variant(rt::Currency::fromInt(whole)), "#,##0"));
    // The group separator is the fourth character from the end.
    std::vector<std::string> groups;
    if (formatted.size() < 4)
        groups.push_back(formatted);
    else
        groups = rt::Split(formatted, std::string(1, formatted[formatted.size() - 4]));

    std::string words;
    const size_t count = groups.size();
    for (size_t g = 0; g < count; ++g) {
        const std::string& grp = groups[g];
        const size_t fromRight = count - 1 - g;
        const bool thousands = fromRight == 1;
        bool any = false;
        for (size_t p = 0; p < grp.size(); ++p) {
            const int d = grp[p] - '0';
            // A zero adds no word and leaves any unset, so an empty group also gets no scale word:
            // 1,000,000 is "Satu juta".
            if (d <= 0 || d > 9) continue;
            any = true;
            const size_t pos = grp.size() - 1 - p;  // 2 hundreds, 1 tens, 0 units
            if (d == 1 && pos == 2) {
                words += "seratus ";
            } else if (d == 1 && pos == 1) {
                // Ten to nineteen need both digits at once: 15 reads next as 5 and gives "lima
                // belas".
                const int next = p + 1 < grp.size() ? grp[p + 1] - '0' : 0;
                if (next == 0)
                    words += "sepuluh ";
                else if (next == 1)
                    words += "sebelas ";
                else
                    words += std::string(digit[next]) + "belas ";
                ++p;  // the units digit is consumed
            } else if (d == 1 && pos == 0 && thousands && rt::Val(grp) == 1) {
                // Joins with the scale word to "seribu", only when the whole group is 1; 21,000
                // keeps "dua puluh satu ribu".
                words += "se";
            } else {
                words += std::string(digit[d]) + place[pos];
            }
        }
        // The bound keeps the index within the five entries of scale.
        if (any && fromRight < 5) words += scale[fromRight];
    }
    words = rt::Trim(words);
    // A whole part of 0 yields no words, so the first character is touched only when there is one.
    if (!words.empty()) words[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(words[0])));
    return words + cents;
}

}  // namespace modEtc
