#pragma once
// A sequence plays tweens, pauses and callbacks on one timeline. Append puts a tween after everything so
// far, Join runs it beside the one added last, Insert places it at a time. The sequence owns the tweens
// put into it and drives them itself: they stop being tweens of their own. Its ease bends the whole
// timeline, its loops repeat the whole timeline, and it may run backwards (a panel's show animation
// played back to hide it).

#include "platform/animation/Tween.h"

#include <vector>

namespace platform {

class Sequence final : public Tween {
public:
    Sequence();

    // Each returns the sequence; building belongs before the sequence starts playing. A tween that is
    // already in a sequence, or killed, is refused with std::logic_error.
    Sequence& Append(const std::shared_ptr<Tween>& tween);
    Sequence& Join(const std::shared_ptr<Tween>& tween);
    Sequence& Insert(float time, const std::shared_ptr<Tween>& tween);
    Sequence& Prepend(const std::shared_ptr<Tween>& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);

    std::size_t Count() const { return _items.size(); }

protected:
    void ApplyRoundTime(float roundTime, float eased) override;
    void ResetCapture() override;

private:
    struct Item {
        float start = 0.0f;
        std::shared_ptr<Tween> tween;  // null for a callback
        std::function<void()> callback;
        float End() const { return tween ? start + tween->SpanInSequence() : start; }
    };
    void Add(float start, const std::shared_ptr<Tween>& tween);
    void Shift(float seconds);
    void UpdateDuration();
    void CheckBuilding() const;

    std::vector<Item> _items;
    float _lastStart = 0.0f;  // where Join places a tween
    float _inner = 0.0f;      // the timeline time shown last
    bool _shown = false;
};

}  // namespace platform
