#pragma once
// A preview port that keeps every shown document instead of opening the
// preview window: the tests' way to read a report's pages.
//
//   ui::PreviewRecorder::Guard rec = ui::PreviewRecorder::Install();
//   ... run the report ...
//   ASSERT_EQ(rec->Count(), 1u);  const ui::PreviewDocument& doc = rec->Last();
#include <memory>
#include <vector>

#include "platform/ui/PrintPreview.h"

namespace ui {

class PreviewRecorder : public PreviewPort {
public:
    void Show(std::shared_ptr<const PreviewDocument> doc) override { shown_.push_back(std::move(doc)); }
    size_t Count() const { return shown_.size(); }
    const std::vector<std::shared_ptr<const PreviewDocument>>& Shown() const { return shown_; }
    const PreviewDocument& Last() const { return *shown_.back(); }
    std::shared_ptr<const PreviewDocument> LastShared() const { return shown_.back(); }

    class Guard {
    public:
        explicit Guard(std::shared_ptr<PreviewRecorder> rec) : rec_(rec), previous_(SetPreviewPort(rec)) {}
        ~Guard() { SetPreviewPort(previous_); }
        Guard(const Guard&) = delete;
        Guard& operator=(const Guard&) = delete;
        PreviewRecorder* operator->() const { return rec_.get(); }
        PreviewRecorder& operator*() const { return *rec_; }

    private:
        std::shared_ptr<PreviewRecorder> rec_;
        std::shared_ptr<PreviewPort> previous_;
    };
    static std::shared_ptr<PreviewRecorder> Make() { return std::make_shared<PreviewRecorder>(); }

private:
    std::vector<std::shared_ptr<const PreviewDocument>> shown_;
};

}  // namespace ui
