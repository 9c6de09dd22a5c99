/*
 * Turns the saved text of a play back into actions on the game. The header getters read the file
 * afresh on each call and pick out one tagged line, while the action lines are parsed once into a
 * queue at construction. Update offers the front action to the game and counts the update
 * afterwards. A refused action stays at the front, so the later ones wait behind it.
 */
#include "level/replay/GamePlayAutoPlay.h"

#include "core/base/Debug.h"
#include "engine/storage/Files.h"
#include "engine/util/Numbers.h"
#include "level/board_play/Match3Game.h"
#include "level/replay/GamePlayRecord.h"

#include <optional>
#include <vector>

namespace level {

namespace {

// The parts are views into the text, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The comparison includes the size itself so that a trailing separator still yields a last,
    // empty part: "1,2," gives "1", "2" and "". Empty text gives one empty part, not none.
    while (start <= text.size()) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            break;
        start = end + 1;
    }
    return parts;
}

// The field after the tag of the first line that has it.
std::optional<std::string_view> HeaderField(std::string_view text, std::string_view tag) {
    for (std::string_view line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const size_t blank = line.find(' ');
        if (blank != std::string_view::npos && line.substr(0, blank) == tag)
            return line.substr(blank + 1);
    }
    return std::nullopt;
}

int HeaderNumber(std::string_view tag) {
    // Kept in a local because the field found below is a view into it.
    const std::string text = GamePlayAutoPlay::Read();
    const std::optional<std::string_view> field = HeaderField(text, tag);
    return field ? engine::TryParseInt(*field).value_or(0) : 0;
}

// All the fields as numbers, when there are exactly that many.
std::optional<std::vector<int>> Numbers(std::string_view fields, size_t count) {
    const std::vector<std::string_view> parts = Split(fields, ',');
    if (parts.size() != count)
        return std::nullopt;
    std::vector<int> numbers;
    for (std::string_view part : parts) {
        const std::optional<int> number = engine::TryParseInt(part);
        if (!number)
            return std::nullopt;
        numbers.push_back(*number);
    }
    return numbers;
}

} // namespace

std::string GamePlayAutoPlay::Read() {
    return engine::TryReadFile(GamePlayRecord::File()).value_or("");
}

int GamePlayAutoPlay::GetStageNum() {
    return HeaderNumber("L");
}

int GamePlayAutoPlay::GetSeed() {
    return HeaderNumber("S");
}

bool GamePlayAutoPlay::GetDropInit() {
    const std::string text = Read();
    const std::optional<std::string_view> field = HeaderField(text, "D");
    return field && *field == "True";
}

std::deque<GamePlayAutoPlay::Record> GamePlayAutoPlay::ReadCommand(std::string_view text) {
    std::deque<Record> records;
    for (std::string_view line : Split(text, '\n')) {
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (line.empty())
            continue;
        const size_t blank = line.find(' ');
        const std::string_view tag = line.substr(0, blank);
        if (tag != "M" && tag != "T" && tag != "AS")
            continue;
        // A bare tag leaves this empty. Split then returns one empty part, which fails the count
        // check, so the line is logged and skipped.
        const std::string_view fields = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
        const size_t count = tag == "M" ? 5 : tag == "T" ? 3 : 2;
        const std::optional<std::vector<int>> numbers = Numbers(fields, count);
        if (!numbers) {
            core::Debug::LogWarning("A line of the play record was skipped: " + std::string(line));
            continue;
        }
        const std::vector<int>& n = *numbers;
        Record record;
        // "M 3,4,3,5,120" becomes a move from (3,4) to (3,5) with frame 120, and "AS 5,200" adds 5
        // steps with frame 200.
        if (tag == "M") {
            record = {OpType::Move, {n[0], n[1]}, {n[2], n[3]}, 0, n[4]};
        } else if (tag == "T") {
            record = {OpType::DoubleTap, {n[0], n[1]}, {}, 0, n[2]};
        } else {
            record = {OpType::AddStep, {}, {}, n[0], n[1]};
        }
        records.push_back(record);
    }
    return records;
}

void GamePlayAutoPlay::Update() {
    ExcuteCommand();
    ++frame;
}

bool GamePlayAutoPlay::Perform(const Record& record) {
    switch (record.opType) {
    case OpType::Move: {
        // Each attempt starts with no cell selected, whatever an earlier tap or a refused attempt
        // left behind. Both taps are then made even when the first is refused.
        m_game.SetClickMoveSelectedPos(board::Position::UnAvailablePos);
        const bool first = m_game.OnTap(record.p1);
        const bool second = m_game.OnTap(record.p2);
        return first && second;
    }
    case OpType::DoubleTap:
        m_game.OnTouchBegin(record.p1);
        return m_game.OnDoubleTap(record.p1);
    case OpType::AddStep:
        m_game.AddStep(record.step);
        return true;
    }
    return excuteSuccess;
}

void GamePlayAutoPlay::ExcuteCommand() {
    if (recordList.empty())
        return;
    const Record first = recordList.front();
    // The comparison is strict because the recorder stores its count less one: an action that came
    // at count 50 is stored as 49 and falls due when this count reaches 50. One action at most is
    // tried per update, so two with the same frame are played in successive updates.
    if (first.frame < frame) {
        excuteSuccess = Perform(first);
        if (excuteSuccess) {
            recordList.pop_front();
            lastExcuteFrame = frame;
        }
    }
    if (recordList.empty() || frame <= lastExcuteFrame + maxFrameNoExcute)
        return;
    // Long idle stretches are cut short, but only while nothing on the board is still under way.
    if (!m_game.IsAtRest())
        return;
    const int next = recordList.front().frame;
    core::Debug::Log("自动回放跳过长时间放置帧：" + std::to_string(next - frame - maxFrameNoExcute));
    // Update adds one after this, which makes the action due on the next call. With the last
    // action performed at 100 and the next stored as 900, the jump can come at 401; the count then
    // becomes 901, and 900 < 901 lets the action run.
    frame = next;
}

} // namespace level
