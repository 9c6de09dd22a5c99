/*
 * Turns the JSON description of a sound into a Score. Score::Read checks the option names, reads
 * the tracks and then checks the length of the whole. A track's notation is cut into words, and
 * the track's `beats` serves as the cursor: a word adds notes there and moves it on, while length
 * and velocity carry over to later words. Counts, keys and lengths out of range throw FormatError,
 * whereas volume, pan, gate and reverb are clamped. Times stay in beats, which Score::Seconds
 * converts by the tempo.
 */
#include "pack/sounds/Score.h"

#include "engine/util/Checked.h"
#include "engine/util/Numbers.h"
#include "engine/util/Strings.h"

#include <nlohmann/json.hpp>

namespace pack {

using namespace engine;

namespace {

constexpr int HighestMidiValue = 127;
constexpr int DefaultVelocity = 100;
constexpr int Octave = 12;
constexpr int MostRepeats = 512;
constexpr double LongestSeconds = 600;

// KeyOf tries these names before note letters and numbers, on any track. A transposition shifts
// them like other keys: with 2, "kick" gives 38.
constexpr std::pair<std::string_view, int> Drums[] = {
    {"kick", 36},   {"rim", 37},      {"snare", 38},        {"clap", 39},     {"hat", 42},     {"pedal", 44},
    {"lowtom", 45}, {"openhat", 46},  {"midtom", 47},       {"crash", 49},    {"hightom", 50}, {"ride", 51},
    {"china", 52},  {"bell", 53},     {"tambourine", 54},   {"splash", 55},   {"cowbell", 56}, {"vibraslap", 58},
    {"bongo", 60},  {"lowbongo", 61}, {"conga", 63},        {"lowconga", 64}, {"timbale", 65}, {"agogo", 67},
    {"cabasa", 69}, {"shaker", 70},   {"whistle", 71},      {"guiro", 74},    {"claves", 75},  {"woodblock", 76},
    {"cuica", 78},  {"triangle", 81}, {"lowwoodblock", 77},
};

int InMidiRange(int value) {
    if (value < 0 || value > HighestMidiValue)
        throw FormatError(ToText(value) + " is not between 0 and 127");
    return value;
}

// In the string of letters, each stands at its semitone above C, with blanks for the black keys.
// "C4" gives (4 + 1) * 12 + 0 = 60, "C#4" gives 61 and "Bb3" gives 4 * 12 + 11 - 1 = 58. Anything
// else must be a plain key number. The range is not checked here, because ReadNote still has to
// add the transposition.
int KeyOf(std::string_view pitch) {
    for (const auto& [name, key] : Drums) {
        if (pitch == name)
            return key;
    }
    const size_t step = pitch.empty() ? pitch.npos : std::string_view("C D EF G A B").find(pitch[0]);
    if (step == pitch.npos)
        return ParseInt(pitch);
    pitch.remove_prefix(1);
    const int accidental = pitch.starts_with('#') ? 1 : pitch.starts_with('b') ? -1 : 0;
    return (ParseInt(pitch.substr(accidental == 0 ? 0 : 1)) + 1) * Octave + static_cast<int>(step) + accidental;
}

double BeatsOf(std::string_view length) {
    const size_t slash = length.find('/');
    const double beats =
        ParseDouble(length.substr(0, slash)) / (slash == length.npos ? 1 : ParseDouble(length.substr(slash + 1)));
    // The negated test also catches NaN: "0/0" gives NaN and "1/0" infinity, and either would
    // spoil every later start in the track.
    if (!(beats > 0) || !std::isfinite(beats))
        throw FormatError("a length must be above zero");
    return beats;
}

int RepeatsOf(int count) {
    if (count < 1 || count > MostRepeats)
        throw FormatError(ToText(count) + " is no number of repeats");
    return count;
}

// Cuts "C4:1@90" at a mark and returns what followed it.
std::optional<std::string_view> CutAt(std::string_view& word, char mark) {
    const size_t at = word.find(mark);
    if (at == word.npos)
        return std::nullopt;
    // The exchange shortens the word and hands back the old one: cut at '@', the example leaves
    // "C4:1" and returns "90".
    return std::exchange(word, word.substr(0, at)).substr(at + 1);
}

class NotationReader {
public:
    explicit NotationReader(Track& track) : m_track(track) {}

    void Read(std::string_view notation) {
        // There is a blank before ")" but none after it, so a count stays with its bracket: "(C4
        // D4)*2" gives the words "(", "C4", "D4" and ")*2". Bar lines merely separate words.
        const std::string spaced = Replace(Replace(notation, "(", " ( "), ")", " )");
        for (const std::string& word : SplitAny(spaced, " \t\r\n|", EmptyParts::Drop)) {
            try {
                ReadWord(word);
            } catch (const FormatError& error) {
                throw FormatError("\"" + word + "\": " + error.what());
            }
        }
        if (!m_groups.empty())
            throw FormatError("a \"(\" is not closed");
    }

private:
    // An open bracket: the index of the first note after it and the beat where it opened. An index
    // stays valid while the vector of notes grows.
    struct Group {
        size_t firstNote;
        double start;
    };

    void ReadWord(std::string_view word) {
        if (word == "(")
            m_groups.push_back({m_track.notes.size(), m_track.beats});
        else if (word.starts_with(')'))
            CloseGroup(RepeatsOf(ParseInt(CutAt(word, '*').value_or("1"))));
        else
            ReadNote(word);
    }

    void ReadNote(std::string_view word) {
        // The marks are cut from the last to the first, so a full word reads
        // pitch>target:length@velocity. Velocity and length are kept for the words that follow: in
        // "C4:1/2 D4" both notes last half a beat. A rest sets them too.
        if (const auto velocity = CutAt(word, '@'))
            m_velocity = InMidiRange(ParseInt(*velocity));
        if (const auto length = CutAt(word, ':'))
            m_length = BeatsOf(*length);
        const std::optional<std::string_view> target = CutAt(word, '>');
        if (word != "r") {
            const std::vector<std::string> chord = Split(word, '+');
            // The glide is measured from the first pitch of the chord, and the other notes slide
            // by as much: "C4+E4>G4" gives both 67 - 60 = 7. Transposition would shift both ends
            // alike, so it is left out.
            const int glide = target ? KeyOf(*target) - KeyOf(chord.at(0)) : 0;
            if (std::abs(glide) > Track::BendRange)
                throw FormatError("a glide spans two octaves at most");
            for (const std::string& pitch : chord) {
                const int key = InMidiRange(KeyOf(pitch) + m_track.transpose);
                m_track.notes.push_back({m_track.beats, m_length, key, m_velocity, glide});
            }
        }
        m_track.beats += m_length;
    }

    // Plays the last opened group again by copying its notes. Inner groups close first, so their
    // copies are repeated with the outer group: "((C4)*2 D4)*3" gives 9 notes.
    void CloseGroup(int repeats) {
        if (m_groups.empty())
            throw FormatError("nothing is open");
        const Group group = m_groups.back();
        m_groups.pop_back();
        // Fixed before the loop, which appends to the same vector and must not copy its own
        // copies. With a group from beat 2 to 6 and three repeats, the copies start 4 and 8 beats
        // later and the cursor ends at 14.
        const size_t end = m_track.notes.size();
        const double span = m_track.beats - group.start;
        for (int round = 1; round < repeats; ++round) {
            for (size_t i = group.firstNote; i < end; ++i) {
                Note copy = m_track.notes[i];
                copy.start += span * round;
                m_track.notes.push_back(copy);
            }
            m_track.beats += span;
        }
    }

    Track& m_track;
    std::vector<Group> m_groups;
    double m_length = 1;
    int m_velocity = DefaultVelocity;
};

// Makes a misspelt option fail, where the defaults would otherwise hide it.
void RefuseUnknown(const Json& object, std::initializer_list<std::string_view> known) {
    for (const auto& member : object.items()) {
        if (!Contains(known, member.key()))
            throw FormatError("there is no sound option \"" + member.key() + "\"");
    }
}

Track ReadTrack(const Json& json) {
    RefuseUnknown(json, {"program", "drums", "volume", "pan", "transpose", "gate", "repeat", "notes"});
    Track track;
    track.program = InMidiRange(json.value("program", track.program));
    track.drums = json.value("drums", track.drums);
    track.volume = std::clamp(json.value("volume", track.volume), 0.0, 1.0);
    track.pan = std::clamp(json.value("pan", track.pan), -1.0, 1.0);
    // Must be set before the notes are read, since ReadNote adds it to each key.
    track.transpose = json.value("transpose", track.transpose);
    track.gate = std::max(json.value("gate", track.gate), 0.0);

    const Json& notes = json.at("notes");
    const std::string notation =
        notes.is_array() ? Join(notes.get<std::vector<std::string>>(), " ") : notes.get<std::string>();
    // Each pass has a new reader, so length and velocity start again from 1 beat and 100, while
    // the track's beats run on. A bracket must therefore close within the notation.
    for (int round = RepeatsOf(json.value("repeat", 1)); round > 0; --round)
        track.Append(notation);
    return track;
}

} // namespace

void Track::Append(std::string_view notation) {
    NotationReader(*this).Read(notation);
}

Score Score::Read(const Json& description, bool isMusic) {
    RefuseUnknown(description, {"tempo", "reverb", "gain", "seconds", "loop", "tracks"});
    Score score{.isMusic = isMusic, .loop = description.value("loop", isMusic)};
    score.tempo = description.value("tempo", score.tempo);
    score.reverb = std::clamp(description.value("reverb", score.reverb), 0.0, 1.0);
    score.gain = description.value("gain", score.gain);
    if (description.contains("seconds"))
        score.longestSeconds = description["seconds"].get<double>();
    for (const Json& track : description.at("tracks"))
        score.tracks.push_back(ReadTrack(track));

    const double seconds = score.Seconds(score.Beats());
    // The negated test also refuses the NaN or infinity that a tempo of 0 gives. A score without
    // tracks has 0 beats and fails as well. A missing "seconds" passes, as the already tested
    // length stands in for it.
    if (!(seconds > 0 && seconds <= LongestSeconds && score.longestSeconds.value_or(seconds) > 0))
        throw FormatError("it must last more than no time, and ten minutes at most");
    return score;
}

double Score::Beats() const {
    double beats = 0;
    for (const Track& track : tracks)
        beats = std::max(beats, track.beats);
    return beats;
}

} // namespace pack
