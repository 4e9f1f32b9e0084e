/*
 * Reads a time typed by an administrator and moves the clock forward by that many seconds. A click
 * either adds up parts with units, or, for text starting with "end" or "evend", starts from the
 * remaining time that a callback reports. Both paths sum in 64 bits and are narrowed by a range
 * check before the result goes to the override callback or, without one, to UserEnv. Bad input
 * leaves the click as an exception, before any time is moved.
 */
#include "game/admin/ForwardTimePanel.h"

#include "game/admin/AdminWidgets.h"
#include "game/state/UserEnv.h"
#include "game/ui/Theme.h"
#include "game/ui/UIButton.h"
#include "hollowgate/core/Hollowgate.h"
#include "platform/core/Log.h"
#include "platform/core/Numbers.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutElement.h"

#include <limits>
#include <stdexcept>

namespace Game {

// The lookup is exact, so only these lower-case letters are units; "1H" is rejected.
const std::map<char, std::int32_t> ForwardTimePanel::SecondsDict{{'d', 86400}, {'h', 3600}, {'m', 60}, {'s', 1}};

namespace {

std::int32_t ParseWhole(std::string_view text) {
    const auto value = platform::Numbers::ParseInt(text);
    if (!value) throw std::invalid_argument("not a number: '" + std::string(text) + "'");
    return *value;
}

// Throws instead of wrapping: "30000d" is 2592000000 seconds, above the int32 limit of 2147483647.
std::int32_t Checked(std::int64_t value) {
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        throw std::out_of_range("the time is out of range");
    return static_cast<std::int32_t>(value);
}

std::vector<std::string> SplitAtBlanks(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const auto blank = text.find(' ', start);
        // At the last part blank is npos, and the huge count that results is cut by substr to the
        // rest of the text. Two blanks in a row yield an empty part, and an empty text yields one
        // empty part.
        parts.push_back(text.substr(start, blank - start));
        if (blank == std::string::npos) break;
        start = blank + 1;
    }
    return parts;
}

}  // namespace

ForwardTimePanel& ForwardTimePanel::Build(const std::string& name, platform::GameObject& parent) {
    auto& row = Theme::Rect(name, parent);
    Theme::Row(row.GetGameObject(), Theme::Step).SetChildAlignment(platform::Alignment::LowerLeft);
    Theme::Size(row.GetGameObject(), 0, AdminUi::RowHeight + AdminUi::TextSize * 1.4f + 4);
    auto& field = AdminUi::TextField("ForwardTimeInput", row.GetGameObject(), "Forward time", "90, 1h 30m, end 60");
    field.GetGameObject().Parent()->AddComponent<platform::LayoutElement>().SetFlexibleWidth(1);
    auto& button = AdminUi::Button("ForwardTimeButton", row.GetGameObject(), "Forward", 220);
    auto& panel = row.GetGameObject().AddComponent<ForwardTimePanel>();
    panel.m_InputField = platform::Handle<platform::InputField>(&field);
    panel.m_Button = platform::Handle<UIButton>(&button);
    return panel;
}

void ForwardTimePanel::Awake() {
    if (auto* button = m_Button.TryGet()) button->Clicked().Add(*this, [this] { OnClick(); });
}

// Either callback may be empty: without the first, an "end" text throws; without the second, the
// time goes to UserEnv.
void ForwardTimePanel::Init(std::function<std::optional<std::int32_t>()> getRemainingTime,
                            std::function<void(std::int32_t)> overrideForwardTime) {
    _getRemainingTime = std::move(getRemainingTime);
    _overrideForwardTime = std::move(overrideForwardTime);
}

// Adds up the parts, taking a bare number as seconds: "1h 30m" is 3600 + 1800 = 5400, and "90" is
// 90. Empty text or a doubled blank throws because of the empty part.
std::int32_t ForwardTimePanel::ParseSeconds(const std::string& text) {
    std::int64_t total = 0;
    for (const auto& part : SplitAtBlanks(text)) {
        if (part.empty()) throw std::invalid_argument("an empty part in '" + text + "'");
        const char last = part.back();
        if (last >= '0' && last <= '9') {
            total += ParseWhole(part);
            continue;
        }
        const auto unit = SecondsDict.find(last);
        if (unit == SecondsDict.end()) throw std::invalid_argument("unknown time unit in '" + part + "'");
        // Widening before the multiplication keeps a large count of days from overflowing int32
        // before Checked sees it.
        total +=
            static_cast<std::int64_t>(ParseWhole(std::string_view(part).substr(0, part.size() - 1))) * unit->second;
    }
    return Checked(total);
}

void ForwardTimePanel::OnClick() {
    if (!Hollowgate::Hollowgate::IsAdmin()) throw std::runtime_error("need adm");
    const std::string text = m_InputField ? m_InputField->GetText() : std::string();
    std::int32_t delta = 0;
    // Tests the prefix only, so whatever follows these letters in the first word is ignored.
    if (text.rfind("end", 0) == 0 || text.rfind("evend", 0) == 0) {
        if (!_getRemainingTime) throw std::runtime_error("inputText starts with 'end' but null _getRemainingTime");
        std::int64_t sum = 0;
        if (const auto remaining = _getRemainingTime()) sum = *remaining;
        else
            platform::Log::Warning("null remainingTime, delta to 0");
        const auto parts = SplitAtBlanks(text);
        // The second part is an offset in plain seconds, without unit letters: with 300 seconds
        // remaining, "end 60" gives 360. Later parts are not read.
        if (parts.size() > 1) sum += ParseWhole(parts[1]);
        delta = Checked(sum);
    } else {
        delta = ParseSeconds(text);
    }
    if (_overrideForwardTime) _overrideForwardTime(delta);
    else
        UserEnv::Instance().Cheat_ForwardTime(delta);
}

}  // namespace Game
