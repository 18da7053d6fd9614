#include "platform/ui/CharacterLimit.h"

#include <QLineEdit>
#include <QTextBoundaryFinder>
#include <QValidator>
#include <algorithm>

namespace ui {
namespace {

// A line edit's own limit, the most it takes: left to it, it never cuts a
// text before the character limit does.
constexpr int kLineEditMost = 32767;

// Takes every text, cut to the limit: the box's text is never refused, only
// what passes the limit of what came in is left out. It keeps what the box
// held, to tell what came in from what stood there.
class Limit : public QValidator {
public:
    Limit(QLineEdit* box, int limit) : QValidator(box), limit_(limit), had_(box->text()) {
        connect(box, &QLineEdit::textChanged, this, [this](const QString& text) { had_ = text; });
    }
    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    State validate(QString& input, int& pos) const override {
        if (Characters(input) > limit_) input = CutToCharacters(had_, input, limit_, pos);
        return Acceptable;
    }

private:
    int limit_;
    QString had_;
};

// Whether a cut at `at` falls between the two halves of a surrogate pair.
bool InsidePair(const QString& text, qsizetype at) {
    return at > 0 && at < text.size() && text[at - 1].isHighSurrogate() && text[at].isLowSurrogate();
}

// The last place from `from` to `stop` where the text may be cut so that
// text[from, place) holds no more than `most` characters: a boundary between
// characters as a person sees them, never inside a surrogate pair whatever
// the boundary finder says (Qt's puts one there in a text with Thai,
// Khmer, Myanmar or Tibetan letters); `from` itself when none is.
qsizetype LastFitting(const QString& text, qsizetype from, qsizetype stop, int most) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(from);
    qsizetype fitting = from;
    for (qsizetype at = finder.toNextBoundary(); at >= 0 && at <= stop; at = finder.toNextBoundary()) {
        if (InsidePair(text, at)) continue;
        if (Characters(text.mid(from, at - from)) > most) break;
        fitting = at;
    }
    return fitting;
}

// The length of the start two texts share.
qsizetype SharedStart(const QString& a, const QString& b) {
    const qsizetype most = std::min(a.size(), b.size());
    qsizetype n = 0;
    while (n < most && a[n] == b[n]) ++n;
    return n;
}

}  // namespace

int Characters(const QString& text) {
    int n = static_cast<int>(text.size());
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) --n;
    return n;
}

QString CutToCharacters(const QString& had, const QString& text, int limit, int& end) {
    end = std::clamp(end, 0, static_cast<int>(text.size()));
    // What came in ends at the cursor and starts where the text first
    // differs from what the box had, no later than where what stood after
    // the cursor begins in it. What stands before and after it stays.
    const QString after = text.mid(end);
    qsizetype start = std::clamp<qsizetype>(std::min(SharedStart(had, text), had.size() - after.size()), 0, end);
    if (InsidePair(text, start)) --start;
    const QString before = text.left(start);
    const int room = limit - Characters(before) - Characters(after);
    if (room < 0) {
        // Even what stood there passes the limit: the text is cut at its own end.
        const qsizetype cut = LastFitting(text, 0, text.size(), limit);
        end = std::min(end, static_cast<int>(cut));
        return text.left(cut);
    }
    const qsizetype cut = LastFitting(text, start, end, room);
    end = static_cast<int>(cut);
    return text.left(cut) + after;
}

void LimitCharacters(QLineEdit* box, int limit) {
    box->setMaxLength(kLineEditMost);
    auto* had = const_cast<Limit*>(dynamic_cast<const Limit*>(box->validator()));
    if (had && limit > 0) {
        had->setLimit(limit);
    } else if (had) {
        box->setValidator(nullptr);
        delete had;
    } else if (limit > 0) {
        box->setValidator(new Limit(box, limit));
    }
}

int CharacterLimit(const QLineEdit* box) {
    const auto* limit = dynamic_cast<const Limit*>(box->validator());
    return limit ? limit->limit() : 0;
}

}  // namespace ui
