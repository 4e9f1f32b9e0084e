/*
 * Lays tweens, gaps and callbacks out on a timeline by start time, then shows them by mapping the
 * sequence's own eased progress to a timeline time. Building calls grow the round duration and are
 * refused once the first apply has set _shown. From then on the base class's Render reaches
 * ApplyRoundTime, which compares the new time with the last one in _inner and passes the tweens
 * touched by the step to RenderNested. Callbacks fire on forward steps only.
 */
#include "platform/animation/Sequence.h"

#include "platform/core/Log.h"
#include "platform/core/StableSort.h"

#include <stdexcept>

namespace platform {

// Replaces the default OutQuad, which would bend the whole timeline.
Sequence::Sequence() : Tween(0.0f) { SetEase(Ease::Linear); }

void Sequence::CheckBuilding() const {
    if (_shown) throw std::logic_error("Sequence: cannot add to a sequence that has started playing");
}

void Sequence::Add(float start, const std::shared_ptr<Tween>& tween) {
    CheckBuilding();
    if (!tween) throw std::logic_error("Sequence: no tween given");
    if (tween.get() == this || tween->_parent != nullptr || !tween->_active || tween->_started)
        throw std::logic_error("Sequence: the tween is already playing, killed or in a sequence");
    // From here the public controls do nothing on the tween, and the engine drops it from its list
    // on its next step.
    tween->_parent = this;
    tween->_playing = false;
    _items.push_back(Item{start, tween, {}});
    UpdateDuration();
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    // The round duration includes trailing intervals: after a 0.5 s tween and a 0.2 s interval,
    // the next tween starts at 0.7.
    const float start = RoundDuration();
    _lastStart = start;
    Add(start, tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Add(_lastStart, tween);
    return *this;
}

Sequence& Sequence::Insert(float time, const std::shared_ptr<Tween>& tween) {
    time = std::max(0.0f, time);
    _lastStart = time;
    Add(time, tween);
    return *this;
}

Sequence& Sequence::Prepend(const std::shared_ptr<Tween>& tween) {
    CheckBuilding();
    if (!tween) throw std::logic_error("Sequence: no tween given");
    Shift(tween->SpanInSequence());
    _lastStart = 0.0f;
    Add(0.0f, tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    CheckBuilding();
    SetRoundDuration(RoundDuration() + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    CheckBuilding();
    Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    return InsertCallback(RoundDuration(), std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
    CheckBuilding();
    _items.push_back(Item{std::max(0.0f, time), nullptr, std::move(callback)});
    UpdateDuration();
    return *this;
}

void Sequence::Shift(float seconds) {
    for (auto& item : _items) item.start += seconds;
    _lastStart += seconds;
    SetRoundDuration(RoundDuration() + seconds);
}

void Sequence::UpdateDuration() {
    // Starting from the current length keeps an interval at the end, which has no item of its own.
    float end = RoundDuration();
    for (const auto& item : _items) end = std::max(end, item.End());
    SetRoundDuration(end);
}

void Sequence::ResetCapture() {
    for (auto& item : _items)
        if (item.tween) item.tween->ResetCapture();
}

void Sequence::ApplyRoundTime(float, float eased) {
    const float inner = eased * RoundDuration();
    const bool first = !_shown;
    const float from = first ? 0.0f : _inner;
    _shown = true;
    _inner = inner;

    auto show = [](Item& item, float time) {
        // A tween whose target is gone is left alone; the rest of the timeline plays on.
        if (item.tween->LinksAlive()) item.tween->RenderNested(time - item.start);
    };

    if (inner >= from) {
        // Forward: everything whose span the step touched, earliest first, so that a later tween of the
        // same value wins; callbacks whose time was passed fire once.
        std::vector<Item*> order;
        for (auto& item : _items) order.push_back(&item);
        StableSort(order, [](const Item* a, const Item* b) { return a->start < b->start; });
        for (Item* item : order) {
            if (item->tween) {
                // Tests overlap with the step, not just the new time: stepping from 0.4 to 0.6
                // still shows a tween spanning 0.1 to 0.5, so it lands on its end.
                if (item->End() >= from && item->start <= inner) show(*item, inner);
            } else if ((item->start > from || (first && item->start <= 0.0f)) && item->start <= inner) {
                // The strict start > from keeps a callback at 0.5 from firing again when the next
                // step begins at 0.5; one at 0 is let in by the first apply instead.
                try {
                    item->callback();
                } catch (const std::exception& e) {
                    Log::Error("Sequence callback failed: {}", e.what());
                }
            }
        }
    } else {
        // Backward: latest first, so that the earliest tween of a value leaves it at its start.
        std::vector<Item*> order;
        for (auto& item : _items)
            if (item.tween) order.push_back(&item);
        StableSort(order, [](const Item* a, const Item* b) { return a->End() > b->End(); });
        // A started tween whose place lies after the new time gets a negative nested time, which
        // RenderNested turns into its start value.
        for (Item* item : order)
            if (item->start <= from && item->End() >= inner) show(*item, inner);
    }
}

}  // namespace platform
