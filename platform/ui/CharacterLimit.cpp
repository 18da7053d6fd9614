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
// what passes the limit is left out.
class Limit : public QValidator {
public:
    Limit(QObject* parent, int limit) : QValidator(parent), limit_(limit) {}
    int limit() const { return limit_; }
    void setLimit(int limit) { limit_ = limit; }
    State validate(QString& input, int& pos) const override {
        if (Characters(input) > limit_) input = CutToCharacters(input, limit_, pos);
        return Acceptable;
    }

private:
    int limit_;
};

// The last boundary between characters at or before `stop` up to which the
// text holds no more than `most` characters (0 at least).
qsizetype LastFitting(const QString& text, qsizetype stop, int most) {
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype fitting = 0;
    int counted = 0;
    for (qsizetype at = finder.toNextBoundary(), from = 0; at >= 0 && at <= stop;
         from = at, at = finder.toNextBoundary()) {
        counted += Characters(text.mid(from, at - from));
        if (counted > most) break;
        fitting = at;
    }
    return fitting;
}

}  // namespace

int Characters(const QString& text) {
    int n = static_cast<int>(text.size());
    for (qsizetype i = 1; i < text.size(); ++i)
        if (text[i].isLowSurrogate() && text[i - 1].isHighSurrogate()) --n;
    return n;
}

QString CutToCharacters(const QString& text, int limit, int& end) {
    end = std::clamp(end, 0, static_cast<int>(text.size()));
    const int after = Characters(text.mid(end));
    if (after > limit) {
        const qsizetype cut = LastFitting(text, text.size(), limit);
        end = std::min(end, static_cast<int>(cut));
        return text.left(cut);
    }
    const qsizetype cut = LastFitting(text, end, limit - after);
    const QString out = text.left(cut) + text.mid(end);
    end = static_cast<int>(cut);
    return out;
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
