/*
 * Keeps a score board of up to 20 rows per level, in memory, in local storage and on the server.
 * GetLevelScoreData takes the first of these that has the board and fills the others from it as
 * needed. UploadLevelData enters the player's result through Enter, which treats the last row as
 * the lowest, so boards have to be in descending order. Rows read from local storage have no
 * server object and cannot be saved, which is why an upload may have to fetch the board again.
 */
#include "cloud/StoredKeys.h"
#include "cloud/records/RecordFields.h"
#include "cloud/store/StoreSupport.h"
#include "core/base/DB.h"
#include "engine/util/Numbers.h"

namespace cloud {

using namespace engine;
using core::DB;
using LevelBoard = CloudStore::LevelBoard;

namespace {

constexpr const char* BoardBucket = "NewGameLevel";
constexpr int BoardSize = 20;
constexpr int HighestScore = 1'000'000;

struct BoardName {
    // An empty tag becomes "Stage" here, so queries, rows and storage keys agree on it: level 12
    // without a tag is stored under "12_Stage".
    BoardName(int levelNumber, const std::string& listTag)
        : level(levelNumber), tag(listTag.empty() ? "Stage" : listTag) {}

    core::KeyName StoreKey() const { return keys::LevelScore_.With(fmt::format("{}_{}", level, tag)); }

    CloudQuery Query() const {
        CloudQuery query(CloudClause::And({CloudClause::Equals("Level", level), CloudClause::Equals("Tag", tag)}));
        return query.Limit(BoardSize);
    }

    int level;
    std::string tag;
};

struct Result {
    BoardName board;
    // The score with the stars packed above it.
    int value;
    int stars;
};

void OrderAndStore(LevelBoard& board, const BoardName& name) {
    SortDescending(board, &CloudLevelData::Score);
    DB::SetString(name.StoreKey(), RecordsToJson(board));
}

CloudLevelData* OwnRow(LevelBoard& board) {
    return FindBy(board, &CloudLevelData::UserId, Me()->UserId());
}

// Null when no row is beaten. An equal score does not count, so whoever reached it first keeps the
// place.
const CloudLevelData* FirstRowBelow(const LevelBoard& board, int value) {
    return FindBy(
        board, [value](const CloudLevelData& row) { return row.Score < value; }, true);
}

void SaveAsMine(CloudLevelData& row, const BoardName& name) {
    const CloudStore::User user = Me();
    row.Head = user->HeadUrl();
    row.DisplayName = user->DisplayName();
    row.UserId = user->UserId();
    row.NumberId = user->NumberId();
    row.Level = name.level;
    row.Tag = name.tag;
    // A row read back from storage is changed in memory only.
    if (row.IsServerData())
        row.Save();
}

void TakeOver(CloudLevelData& row, const Result& result) {
    // Score and stars must be set before SaveAsMine, which may send the row to the server at once.
    row.Score = result.value;
    row.Star = result.stars;
    SaveAsMine(row, result.board);
}

// The player's own row is raised, or a free one taken, or else the last one, if any row is beaten.
void Enter(LevelBoard& board, const Result& result) {
    if (CloudLevelData* own = OwnRow(board)) {
        // A worse result never lowers the row: with 500 on the board, 450 leaves 500 and 620
        // replaces it.
        own->Score = std::max(own->Score, result.value);
        SaveAsMine(*own, result.board);
    } else if (Count(board) < BoardSize) {
        TakeOver(board.emplace_back(CloudBucket(BoardBucket).CreateNewObj()), result);
    } else if (FirstRowBelow(board, result.value)) {
        TakeOver(board.back(), result);
    }
}

// Gives the board as the server has it, with the result entered, in order.
void FetchAndEnter(const Result& result, std::function<void(LevelBoard)> callback) {
    const auto onRows = [result, callback](const CloudObjects& rows) {
        LevelBoard board = WrapObjects<CloudLevelData>(rows);
        Enter(board, result);
        // Entering a result can put a row out of place, so the board is sorted again before it is
        // handed on.
        SortDescending(board, &CloudLevelData::Score);
        callback(std::move(board));
    };
    // The query is limited to 20 rows, so the server has to sort them for the limit to keep the
    // highest.
    CloudBucket(BoardBucket).Query(result.board.Query().SortByDesc("Score"), OnResults(onRows));
}

std::optional<LevelBoard> ReadStored(const BoardName& name) {
    try {
        return RecordsFromJson<CloudLevelData>(DB::GetString(name.StoreKey()));
    } catch (const FormatError&) {
        // Unreadable text is deleted, so the next request finds no stored copy and asks the server
        // instead of failing again.
        DB::DeleteKey(name.StoreKey());
        return std::nullopt;
    }
}

} // namespace

void CloudStore::UploadLevelData(int level, int score, int stars, const std::string& tag, Action callback) {
    // A score of exactly 1,000,000 still passes. Higher scores, and players without a number, are
    // dropped without running the callback.
    if (score > HighestScore || !CurrentUser() || CurrentUser()->NumberId() == 0)
        return;
    // The packed value, not the bare score, is compared and shown in the row's Score. Wrapping
    // arithmetic keeps an overflow well defined.
    const Result result{{level, tag}, WrappingAdd(score, WrappingMultiply(stars, ChallengeLevelScore)), stars};
    if (!m_levelScoresMap.contains(level)) {
        return FetchAndEnter(result, [this, level, callback](LevelBoard fetched) {
            m_levelScoresMap[level] = std::move(fetched);
            Invoke(callback);
        });
    }

    LevelBoard& board = m_levelScoresMap.at(level);
    if (OwnRow(board) || Count(board) < BoardSize)
        return Enter(board, result);
    // The rows of a stored copy have no objects to save.
    if (const CloudLevelData* beaten = FirstRowBelow(board, result.value); beaten && !beaten->IsServerData()) {
        FetchAndEnter(result, [this, name = result.board](LevelBoard fetched) {
            // The assignment yields the map's own entry, so it is the cached board that gets
            // sorted and then stored.
            OrderAndStore(m_levelScoresMap[name.level] = std::move(fetched), name);
        });
    } else {
        Enter(board, result);
    }
    OrderAndStore(board, result.board);
    Invoke(callback);
}

void CloudStore::GetLevelScoreData(int level, const std::string& tag, Callback<const LevelBoard&> onSuccess,
                                   Action onError) {
    const BoardName name(level, tag);
    if (!m_levelScoresMap.contains(level) && DB::HasKey(name.StoreKey())) {
        std::optional<LevelBoard> stored = ReadStored(name);
        if (!stored)
            return Invoke(onError);
        m_levelScoresMap[level] = std::move(*stored);
    }
    if (m_levelScoresMap.contains(level))
        return Invoke(onSuccess, m_levelScoresMap.at(level));

    const auto onRows = [this, name, onSuccess](const CloudObjects& rows) {
        LevelBoard board = WrapObjects<CloudLevelData>(rows);
        CloudLevelData* own = OwnRow(board);
        // The board carries copies of the player's name and head, which are renewed when they have
        // changed. This must happen before sorting, because own points into the board and sorting
        // moves the rows.
        if (own && (own->DisplayName != Me()->DisplayName() || own->Head != Me()->HeadUrl()))
            SaveAsMine(*own, name);
        OrderAndStore(board, name);
        // If another reply has filled this level meanwhile, emplace keeps that board, and the
        // callback gets the one in the map.
        Invoke(onSuccess, m_levelScoresMap.emplace(name.level, std::move(board)).first->second);
    };
    CloudBucket(BoardBucket).Query(name.Query(), OnResults(onRows, onError));
}

} // namespace cloud
