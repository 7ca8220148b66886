/*
 * Turns a written clip into tracks of timed keys and a list of timed calls. The constructor reads
 * the length first, because key times are checked against it or spread over it. Each object then
 * goes through readTracks and readChannel, where keysOf brings the different ways of writing keys
 * to one form, and the calls go through readCue. The codec at the end builds a clip written in
 * place or gets one from a file by way of the content cache.
 */
#include "platform/animation/clip.h"

#include "platform/content/content.h"
#include "platform/engine.h"
#include "platform/scene/registry.h"

namespace kb {
namespace {

using Kind = Value::Kind;

/// A key of a track in a file, and the run of channels that it moves.
struct ChannelName {
    std::string_view name;
    Channel first;
    int count = 1;
};
// A count above 1 takes in the channels that follow the first in Channel, so the enum must keep
// the scales together and the colour parts in the order red, green, blue, alpha.
constexpr ChannelName channelNames[] = {
    {"angle", Channel::Angle},   {"x", Channel::X},           {"y", Channel::Y},
    {"z", Channel::Z},           {"scaleX", Channel::ScaleX}, {"scale", Channel::ScaleX, 3},
    {"scaleY", Channel::ScaleY}, {"color", Channel::Red, 4},  {"alpha", Channel::Alpha},
    {"active", Channel::Active},
};

struct WrittenKey {
    float time;
    // Points into the definition, which has to outlive the list.
    const Value* value;
};

/// The entries of a map by time, which must rise and lie within the clip.
std::vector<WrittenKey> keysByTime(const Value& map, float length) {
    std::vector<WrittenKey> keys;
    for (const Value& entry : map.entries()) {
        Value written = Value::scalar(entry.key());
        // Gives the key the entry's place, for the error messages below.
        written.locateAs(entry);
        const auto time = static_cast<float>(written.number());
        // Negated so that NaN, which fails every comparison, is refused as well.
        if (!(time >= 0 && time <= length)) written.expected("a time within the clip's length");
        if (!keys.empty() && time <= keys.back().time) written.expected("a time later than the one before");
        keys.push_back({time, &entry});
    }
    return keys;
}

// A map names its times, a list is spread evenly over the clip, and anything else is one key at
// time 0.
std::vector<WrittenKey> keysOf(const Value& value, float length, bool colour) {
    if (value.is(Kind::Map)) return keysByTime(value, length);
    if (!value.is(Kind::List)) return {{0, &value}};
    const std::vector<Value>& items = value.items();
    // A colour may itself be a list of numbers: [1, 0, 0] is one key, not three.
    if (colour && !items.empty() && items[0].is(Kind::Number)) return {{0, &value}};

    std::vector<WrittenKey> keys;
    keys.reserve(items.size());
    // Five items in a clip of 2 seconds have 4 gaps and fall at 0, 0.5, 1, 1.5 and 2. The minimum
    // of 1 keeps a single item from dividing by zero and puts it at 0.
    const float gaps = std::max(1.F, static_cast<float>(items.size()) - 1);
    for (const Value& item : items) keys.push_back({length * (static_cast<float>(keys.size()) / gaps), &item});
    return keys;
}

float numberOf(const Value& value, const ChannelName& channel, int part, const Reader& reader) {
    if (channel.first == Channel::Active) return value.flag() ? 1 : 0;
    // Each of the four tracks decodes the whole colour and keeps its own part. A lone "alpha"
    // starts at another channel and is read as a plain number below.
    if (channel.first == Channel::Red) {
        const auto color = decode<Color>(value, reader);
        return std::array{color.r, color.g, color.b, color.a}[part];
    }
    const auto number = static_cast<float>(value.number());
    if (!std::isfinite(number)) value.expected("a finite number");
    return number;
}

// The first key decides: "x" means channels, 0.5 means times. An empty map counts as times, and
// readChannel then refuses it for having no keys.
bool listsChannels(const Value& value) {
    return value.is(Kind::Map) && !value.entries().empty() && !Value::scalar(value.entries()[0].key()).is(Kind::Number);
}

/// Checks what follows the path of a call, as far as that can be done without the object.
void checkCall(const Value& call, std::string_view action, const Registry& registry) {
    // Arguments go first, since a dot or # inside them would mislead the searches below.
    action = action.substr(0, action.find('('));
    if (action == "setActive" || action == "toggle" || action == "destroy") return;
    const std::size_t dot = action.rfind('.');
    // The type ends at a # or at the last dot, whichever comes first: "Lamp#2.color" gives "Lamp",
    // with "color" as the member. A search that finds nothing yields the largest value, so min
    // passes over it.
    const TypeInfo* type = registry.find(action.substr(0, std::min(dot, action.find('#'))));
    if (!type || dot == std::string_view::npos) call.expected("a call on a known component");
    const std::string_view member = action.substr(dot + 1);
    if (!type->method(member) && !type->field(member)) call.expected("a method or field of " + type->name);
}

}  // namespace

Clip::Clip(std::string clipName, const Value& definition, const Reader& reader) : name(std::move(clipName)) {
    definition.allowOnly({"length", "loop", "linear", "tracks", "calls"});
    if (const Value* seconds = definition.find("length")) {
        length = static_cast<float>(seconds->number());
        if (!(length > 0 && length < infinity)) seconds->expected("a length above 0");
    }
    if (const Value* looping = definition.find("loop")) loop = looping->flag();
    const Value* linear = definition.find("linear");
    const Track::Shape shape = linear && linear->flag() ? Track::Shape::Linear : Track::Shape::Smooth;

    if (const Value* objects = definition.find("tracks"))
        for (const Value& object : objects->entries()) readTracks(object, shape, reader);
    if (const Value* calls = definition.find("calls"))
        for (const auto& [time, call] : keysByTime(*calls, length)) readCue(time, *call, reader.engine.registry());
}

void Clip::readTracks(const Value& object, Track::Shape shape, const Reader& reader) {
    // Without channel names the value is the angle: {0: 0, 1: 90} is a turn. The wrapping map
    // gives it the key that readChannel looks up.
    if (!listsChannels(object))
        return readChannel(object.key(), Value::map().set("angle", object).at("angle"), shape, reader);
    object.allowOnly({"angle", "x", "y", "z", "scale", "scaleX", "scaleY", "color", "alpha", "active"});
    for (const Value& keys : object.entries()) readChannel(object.key(), keys, shape, reader);
}

void Clip::readChannel(const std::string& path, const Value& keys, Track::Shape shape, const Reader& reader) {
    // Not checked for a miss: the names that readTracks allows must all be in channelNames.
    const ChannelName& named = *std::ranges::find(channelNames, keys.key(), &ChannelName::name);
    const std::vector<WrittenKey> written = keysOf(keys, length, named.first == Channel::Red);
    if (written.empty()) keys.expected("at least one key");

    // A scale of 2 becomes three tracks with equal keys.
    for (int part = 0; part < named.count; ++part) {
        Track& track = tracks.emplace_back();
        track.path = path;
        track.channel = static_cast<Channel>(static_cast<int>(named.first) + part);
        // On and off have nothing between them, whatever shape the clip asks for.
        track.shape = track.channel == Channel::Active ? Track::Shape::Stepped : shape;
        for (const auto& [time, value] : written) track.keys.push_back({time, numberOf(*value, named, part, reader)});
        track.smooth(loop);
    }
}

void Clip::readCue(float time, const Value& call, const Registry& registry) {
    // keysByTime refuses equal times, so simultaneous calls are a list under one time and keep its
    // order.
    if (call.is(Kind::List)) {
        for (const Value& item : call.items()) readCue(time, item, registry);
        return;
    }
    const std::string text = call.text();
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) call.expected("a call such as path:Class.method");
    checkCall(call, std::string_view(text).substr(colon + 1), registry);
    // The path moves to the cue, and the call is left with "." in its place:
    // "lamp:setActive(true)" becomes "lamp" and ".:setActive(true)".
    cues.push_back({time, text.substr(0, colon), Value('.' + text.substr(colon))});
    cues.back().call.locateAs(call);
}

template <>
void PlainCodec<ClipPtr>::read(ClipPtr& out, const Value& value, const Reader& reader) {
    if (value.isNone()) {
        out = nullptr;
    } else if (value.is(Kind::Map)) {
        // A clip written in place is named after the key that it stands under.
        out = std::make_shared<Clip>(value.key(), value, reader);
    } else {
        Content& content = reader.engine.content();
        const std::string path = content.locate(value, "animations", {".yaml"});
        out = content.cached<Clip>(
            path, [&] { return std::make_shared<Clip>(value.text(), content.document(path), reader); });
    }
}

template <>
Value PlainCodec<ClipPtr>::write(const ClipPtr& in) {
    // Only the name is written, not the keys.
    return in ? Value(in->name) : Value();
}

}  // namespace kb
