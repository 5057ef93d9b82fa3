/*
 * Keeps players in a SQLite table and answers each score submission with rankings read from one
 * snapshot. Ranks come from two count tables, one per exact score and one per block of 256 scores,
 * so a rank needs no walk over the players above. Whatever changes a player's score or country
 * must change these counts in the same write transaction, or ranks drift from the table. Each
 * operation borrows a connection from a pool guarded by a mutex, opens a new one if none is idle,
 * and hands it back when done. On an early error return the connection is closed instead of being
 * pooled, so later requests do not inherit its state.
 */
#include "sqlite_score_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <map>
#include <utility>

namespace GameComponents {

namespace {

// The rebuild script below spells this shift out as 8, so the two must change together, and stored
// bucket rows must be rebuilt after a change.
constexpr int kBucketShift = 8;   // count blocks of 256 scores
// Shares the country column with real country codes, so no player's country may equal this key.
// The rebuild script writes the same key as a literal.
const char* const kOverall = "";  // the country key of the overall counts

// Both player indexes end in device_id, matching the ORDER BY of the list queries, so the lists
// can be read straight from an index without sorting. Running the script on an existing database
// leaves its tables as they are.
const char* const kSchema = R"sql(
CREATE TABLE IF NOT EXISTS players(
    seq INTEGER PRIMARY KEY AUTOINCREMENT,
    device_id TEXT NOT NULL UNIQUE,
    name TEXT NOT NULL,
    country TEXT NOT NULL,
    score INTEGER NOT NULL);
CREATE INDEX IF NOT EXISTS players_by_score ON players(score, device_id);
CREATE INDEX IF NOT EXISTS players_by_country ON players(country, score, device_id);
CREATE TABLE IF NOT EXISTS score_counts(
    country TEXT NOT NULL, score INTEGER NOT NULL, n INTEGER NOT NULL,
    PRIMARY KEY(country, score)) WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS bucket_counts(
    country TEXT NOT NULL, bucket INTEGER NOT NULL, n INTEGER NOT NULL,
    PRIMARY KEY(country, bucket)) WITHOUT ROWID;
)sql";

const char* const kSelectPlayer = "SELECT seq, name, country, score FROM players WHERE device_id = ?1";
// The name is only a placeholder here, because the default name contains seq, which is known only
// after the insert.
const char* const kInsertPlayer =
    "INSERT INTO players(device_id, name, country, score) VALUES(?1, '', ?2, ?3)";
const char* const kSetDefaultName = "UPDATE players SET name = ?1 || seq WHERE seq = ?2";
const char* const kSetScore = "UPDATE players SET score = ?1 WHERE device_id = ?2";
const char* const kSetInfo = "UPDATE players SET name = ?1, country = ?2 WHERE device_id = ?3";
// Adds a signed amount: 1 for a player arriving, -1 for one leaving. A count that falls to 0 keeps
// its row, which does not affect the sums.
const char* const kAddScoreCount =
    "INSERT INTO score_counts(country, score, n) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(country, score) DO UPDATE SET n = n + excluded.n";
const char* const kAddBucketCount =
    "INSERT INTO bucket_counts(country, bucket, n) VALUES(?1, ?2, ?3) "
    "ON CONFLICT(country, bucket) DO UPDATE SET n = n + excluded.n";
// Whole blocks above the player's block come from bucket_counts; the rest of the player's own
// block comes from score_counts. For score 1000, in block 3 (768 to 1023), this adds blocks 4 and
// up to the exact scores 1001 to 1023.
const char* const kCountGreater =
    "SELECT (SELECT COALESCE(SUM(n), 0) FROM bucket_counts WHERE country = ?1 AND bucket > ?2) + "
    "(SELECT COALESCE(SUM(n), 0) FROM score_counts WHERE country = ?1 AND score > ?3 AND score < ?4)";
const char* const kTops =
    "SELECT name, country, score FROM players ORDER BY score DESC, device_id DESC LIMIT ?1";
const char* const kTopsCountry =
    "SELECT name, country, score FROM players WHERE country = ?1 ORDER BY score DESC, device_id DESC LIMIT "
    "?2";
// The row comparison breaks ties by device_id in the same order as the other lists. If a, b and c
// all have 50 points, c counts as above b and a as below, so neighbours appear once even though
// they share a rank. Ascending order makes LIMIT keep the closest players; ReadReply reverses them
// afterwards.
const char* const kGreater =
    "SELECT name, country, score FROM players WHERE (score, device_id) > (?1, ?2) "
    "ORDER BY score ASC, device_id ASC LIMIT ?3";
const char* const kLess =
    "SELECT name, country, score FROM players WHERE (score, device_id) < (?1, ?2) "
    "ORDER BY score DESC, device_id DESC LIMIT ?3";
const char* const kUpsertSeed =
    "INSERT INTO players(device_id, name, country, score) VALUES(?1, ?2, ?3, ?4) "
    "ON CONFLICT(device_id) DO UPDATE SET name = excluded.name, country = excluded.country, score = "
    "excluded.score";
// The order matters: the block counts are summed from score_counts, which must already hold both
// the overall and the country rows.
const char* const kRebuildCounts = R"sql(
DELETE FROM score_counts;
DELETE FROM bucket_counts;
INSERT INTO score_counts(country, score, n) SELECT '', score, COUNT(*) FROM players GROUP BY score;
INSERT INTO score_counts(country, score, n) SELECT country, score, COUNT(*) FROM players GROUP BY country, score;
INSERT INTO bucket_counts(country, bucket, n) SELECT country, score >> 8, SUM(n) FROM score_counts GROUP BY country, score >> 8;
)sql";
const char* const kCount = "SELECT COUNT(*) FROM players";

// A player's row as read inside one request; it goes stale as soon as another connection writes.
struct PlayerRecord {
    int64_t seq = 0;
    std::string name;
    std::string country;
    int64_t score = 0;
};

}  // namespace

// One database connection with its prepared statements; used by one thread at a time.
class SqliteScoreStore::Connection {
  public:
    // Statements must be finalized first, because sqlite3_close refuses to close a connection that
    // still has some.
    ~Connection() {
        for (auto& [sql, stmt] : statements_) sqlite3_finalize(stmt);
        if (db_) sqlite3_close(db_);
    }

    bool Open(const std::string& path, std::string& error) {
        // NOMUTEX drops SQLite's own locking on the connection, which relies on the pool lending
        // it to one thread at a time. A failed open can still leave a handle behind; the
        // destructor closes it.
        if (sqlite3_open_v2(path.c_str(), &db_,
                            SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                            nullptr) != SQLITE_OK) {
            error = "cannot open " + path + ": " + (db_ ? sqlite3_errmsg(db_) : "out of memory");
            return false;
        }
        // A connection waits up to 10 seconds for another one's lock before a statement fails as
        // busy.
        sqlite3_busy_timeout(db_, 10000);
        // With write-ahead logging, readers keep their snapshot while another connection writes.
        // FULL syncs the log at each commit, so a committed score survives a power loss.
        return Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;", error);
    }

    // Runs one or more statements without parameters; the schema and rebuild scripts depend on
    // several being allowed. The message is allocated by SQLite and must be freed with
    // sqlite3_free.
    bool Exec(const char* sql, std::string& error) {
        char* message = nullptr;
        if (sqlite3_exec(db_, sql, nullptr, nullptr, &message) != SQLITE_OK) {
            error = std::string("sqlite: ") + (message ? message : sqlite3_errmsg(db_));
            sqlite3_free(message);
            return false;
        }
        return true;
    }

    // A cached prepared statement, reset and cleared of bindings.
    sqlite3_stmt* Statement(const char* sql, std::string& error) {
        // The map compares pointers, not text, so callers must pass the named constants above. SQL
        // built in a temporary buffer could miss the cache or match the wrong statement at a
        // reused address.
        auto it = statements_.find(sql);
        if (it == statements_.end()) {
            sqlite3_stmt* stmt = nullptr;
            if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
                error = std::string("sqlite: ") + sqlite3_errmsg(db_);
                return nullptr;
            }
            it = statements_.emplace(sql, stmt).first;
        }
        // The same statement object is handed out each time, so asking for it again cancels a use
        // still in progress. Finish with one before requesting it anew.
        sqlite3_reset(it->second);
        sqlite3_clear_bindings(it->second);
        return it->second;
    }

    std::string Error() const { return std::string("sqlite: ") + sqlite3_errmsg(db_); }
    sqlite3* db() const { return db_; }

  private:
    sqlite3* db_ = nullptr;
    std::map<const char*, sqlite3_stmt*> statements_;
};

namespace {

using Connection = SqliteScoreStore::Connection;

// SQLITE_TRANSIENT makes SQLite copy the bytes, so the string need not outlive the call.
void BindText(sqlite3_stmt* stmt, int index, const std::string& text) {
    sqlite3_bind_text(stmt, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
}

// The byte count is asked for after the text, since it then refers to the UTF-8 form just fetched.
// A NULL column becomes an empty string.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(stmt, column))) : std::string();
}

// Runs a statement that returns no rows.
bool Step(Connection& c, sqlite3_stmt* stmt, std::string& error) {
    const int rc = sqlite3_step(stmt);
    // Resetting at once ends the statement's hold on the database, so it cannot get in the way of
    // the COMMIT or ROLLBACK that follows.
    sqlite3_reset(stmt);
    if (rc != SQLITE_DONE && rc != SQLITE_ROW) {
        error = c.Error();
        return false;
    }
    return true;
}

// Reads a player; false on a store error, `found` tells whether the player exists.
bool LoadPlayer(Connection& c, const std::string& deviceId, PlayerRecord& out, bool& found,
                std::string& error) {
    sqlite3_stmt* stmt = c.Statement(kSelectPlayer, error);
    if (!stmt) return false;
    BindText(stmt, 1, deviceId);
    const int rc = sqlite3_step(stmt);
    // No matching row is not an error: the result is true, `found` is false and `out` keeps its
    // previous contents.
    found = rc == SQLITE_ROW;
    if (found) {
        out.seq = sqlite3_column_int64(stmt, 0);
        out.name = ColumnText(stmt, 1);
        out.country = ColumnText(stmt, 2);
        out.score = sqlite3_column_int64(stmt, 3);
    }
    // The columns are copied before this point because the reset invalidates them. Leaving the
    // statement on its row would keep a read snapshot open on the connection.
    sqlite3_reset(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        error = c.Error();
        return false;
    }
    return true;
}

// Updates the exact count and the block count together; RankOf combines the two, so they must
// never be changed separately. Score 1000 changes the row for 1000 and the row for block 3 by the
// same delta.
bool AddCount(Connection& c, const std::string& country, int64_t score, int64_t delta, std::string& error) {
    sqlite3_stmt* stmt = c.Statement(kAddScoreCount, error);
    if (!stmt) return false;
    BindText(stmt, 1, country);
    sqlite3_bind_int64(stmt, 2, score);
    sqlite3_bind_int64(stmt, 3, delta);
    if (!Step(c, stmt, error)) return false;
    stmt = c.Statement(kAddBucketCount, error);
    if (!stmt) return false;
    BindText(stmt, 1, country);
    sqlite3_bind_int64(stmt, 2, score >> kBucketShift);
    sqlite3_bind_int64(stmt, 3, delta);
    return Step(c, stmt, error);
}

// Counts the player in (delta 1) or out of (delta -1) the overall and the country counts.
bool CountPlayer(Connection& c, const std::string& country, int64_t score, int64_t delta,
                 std::string& error) {
    // Two tables for two rankings make four row changes. Call it inside a write transaction, so
    // that a failure halfway is rolled back.
    return AddCount(c, kOverall, score, delta, error) && AddCount(c, country, score, delta, error);
}

// A write transaction that rolls back unless committed.
class WriteTransaction {
  public:
    // BEGIN IMMEDIATE takes the write lock at the start, so what is read inside the transaction
    // cannot be changed by another writer before the commit. If the lock is not obtained, open()
    // is false and the destructor does nothing.
    WriteTransaction(Connection& c, std::string& error) : c_(c) { open_ = c_.Exec("BEGIN IMMEDIATE", error); }
    ~WriteTransaction() {
        std::string ignored;
        if (open_) c_.Exec("ROLLBACK", ignored);
    }
    bool open() const { return open_; }
    bool Commit(std::string& error) {
        // Cleared first so the destructor does not roll back a second time. A COMMIT that fails,
        // for instance as busy, can leave the transaction open, hence the explicit ROLLBACK below.
        open_ = false;
        if (c_.Exec("COMMIT", error)) return true;
        std::string ignored;
        c_.Exec("ROLLBACK", ignored);
        return false;
    }

  private:
    Connection& c_;
    bool open_ = false;
};

// Creates a player with the defaults; the default name carries the player's sequence number.
bool InsertPlayer(Connection& c, const std::string& deviceId, int64_t score,
                  const NewPlayerDefaults& defaults, std::string& error) {
    sqlite3_stmt* stmt = c.Statement(kInsertPlayer, error);
    if (!stmt) return false;
    BindText(stmt, 1, deviceId);
    BindText(stmt, 2, defaults.country);
    sqlite3_bind_int64(stmt, 3, score);
    if (!Step(c, stmt, error)) return false;
    // seq is the table's INTEGER PRIMARY KEY and therefore its rowid. The value belongs to this
    // connection, so inserts elsewhere do not disturb it. With prefix "Player" and seq 17 the name
    // becomes "Player17".
    const int64_t seq = sqlite3_last_insert_rowid(c.db());
    stmt = c.Statement(kSetDefaultName, error);
    if (!stmt) return false;
    BindText(stmt, 1, defaults.namePrefix);
    sqlite3_bind_int64(stmt, 2, seq);
    return Step(c, stmt, error) && CountPlayer(c, defaults.country, score, 1, error);
}

// Ranks scores within one country key, or overall, remembering each answer. The memo is valid only
// while the counts stand still, so create one per snapshot and do not keep it beyond the reply.
class RankCounter {
  public:
    RankCounter(Connection& c, std::string country) : c_(c), country_(std::move(country)) {}
    // 1 + the number of players of this ranking with a higher score; 0 on a store error.
    int64_t RankOf(int64_t score, std::string& error) {
        auto it = memo_.find(score);
        if (it != memo_.end()) return it->second;
        sqlite3_stmt* stmt = c_.Statement(kCountGreater, error);
        if (!stmt) return 0;
        const int64_t bucket = score >> kBucketShift;
        BindText(stmt, 1, country_);
        sqlite3_bind_int64(stmt, 2, bucket);
        sqlite3_bind_int64(stmt, 3, score);
        // The first score of the next block, used as an exclusive end: for block 3 it is 4 << 8,
        // or 1024.
        sqlite3_bind_int64(stmt, 4, (bucket + 1) << kBucketShift);
        int64_t rank = 0;
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            // Equal scores get the same rank, since only higher ones are counted: scores 90, 80,
            // 80, 70 rank 1, 2, 2, 4. The smallest real rank is 1, which leaves 0 free to signal
            // an error.
            rank = sqlite3_column_int64(stmt, 0) + 1;
        } else {
            error = c_.Error();
        }
        sqlite3_reset(stmt);
        if (rank > 0) memo_.emplace(score, rank);
        return rank;
    }

  private:
    Connection& c_;
    std::string country_;
    std::map<int64_t, int64_t> memo_;
};

// Runs a prepared list query (already bound) into rows ranked by `ranks`.
bool ReadRows(Connection& c, sqlite3_stmt* stmt, RankCounter& ranks, std::vector<ScoreRow>& out,
              std::string& error) {
    int rc = 0;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        ScoreRow row;
        row.name = ColumnText(stmt, 0);
        row.country = ColumnText(stmt, 1);
        row.score = sqlite3_column_int64(stmt, 2);
        out.push_back(std::move(row));
    }
    sqlite3_reset(stmt);
    // The loop also ends on a failure, so anything but SQLITE_DONE means the list may be
    // incomplete. An empty list is a success.
    if (rc != SQLITE_DONE) {
        error = c.Error();
        return false;
    }
    // Ranks are looked up after the list query has been reset. Rows with equal scores cost one
    // count query, thanks to the memo.
    for (auto& row : out) {
        row.rank = ranks.RankOf(row.score, error);
        if (row.rank == 0) return false;
    }
    return true;
}

std::optional<TopScoreReply> ReadReply(Connection& c, const std::string& deviceId, const ListSizes& sizes,
                                       std::string& error);

}  // namespace

SqliteScoreStore::SqliteScoreStore(std::string path) : path_(std::move(path)) {}
SqliteScoreStore::~SqliteScoreStore() = default;

// Opens the first connection early, so an unusable path is reported at startup, and creates the
// tables on it before it enters the pool. Connections opened later find the schema in the file.
std::unique_ptr<SqliteScoreStore> SqliteScoreStore::Open(const std::string& path, std::string& error) {
    std::unique_ptr<SqliteScoreStore> store(new SqliteScoreStore(path));
    auto c = store->Acquire(error);
    if (!c) return nullptr;
    if (!c->Exec(kSchema, error)) return nullptr;
    store->Release(std::move(c));
    return store;
}

std::unique_ptr<SqliteScoreStore::Connection> SqliteScoreStore::Acquire(std::string& error) {
    {
        std::lock_guard lock(poolMutex_);
        if (!idle_.empty()) {
            auto c = std::move(idle_.back());
            idle_.pop_back();
            return c;
        }
    }
    // The file is opened outside the lock, so a slow open does not hold up threads that could take
    // an idle connection. The pool thus grows to the largest number of connections in use at once
    // and is not trimmed.
    auto c = std::make_unique<Connection>();
    if (!c->Open(path_, error)) return nullptr;
    return c;
}

// The connection must have no transaction open and no statement in mid-read, because the next
// borrower starts its own transaction on it.
void SqliteScoreStore::Release(std::unique_ptr<Connection> connection) {
    std::lock_guard lock(poolMutex_);
    idle_.push_back(std::move(connection));
}

// Stores the score if the player is new or has beaten their best, then reads the reply. A lower or
// equal score writes nothing, so the reply shows the stored best, not necessarily the submitted
// value.
std::optional<TopScoreReply> SqliteScoreStore::SubmitScore(const std::string& deviceId, int64_t score,
                                                           const ListSizes& sizes,
                                                           const NewPlayerDefaults& defaults,
                                                           std::string& error) {
    auto c = Acquire(error);
    if (!c) return std::nullopt;
    PlayerRecord me;
    bool found = false;
    if (!LoadPlayer(*c, deviceId, me, found, error)) return std::nullopt;
    if (!found || score > me.score) {
        // Write only when something changes: the common request (same score as last time) reads only.
        WriteTransaction tx(*c, error);
        // The player is read again under the write lock, because another request for the same
        // device may have inserted the row or raised the score since the first read. The tests
        // below then decide on current values.
        if (!tx.open() || !LoadPlayer(*c, deviceId, me, found, error)) return std::nullopt;
        if (!found) {
            if (!InsertPlayer(*c, deviceId, score, defaults, error)) return std::nullopt;
        } else if (score > me.score) {
            sqlite3_stmt* stmt = c->Statement(kSetScore, error);
            if (!stmt) return std::nullopt;
            sqlite3_bind_int64(stmt, 1, score);
            BindText(stmt, 2, deviceId);
            // Moves the player from the old score's counts to the new one's, overall and in the
            // country. Going from 1000 to 1300 takes 1 from score 1000 and block 3, and adds 1 to
            // score 1300 and block 5.
            if (!Step(*c, stmt, error) || !CountPlayer(*c, me.country, me.score, -1, error) ||
                !CountPlayer(*c, me.country, score, 1, error)) {
                return std::nullopt;
            }
        }
        if (!tx.Commit(error)) return std::nullopt;
    }

    // One read transaction so that every list comes from the same snapshot.
    if (!c->Exec("BEGIN", error)) return std::nullopt;
    auto reply = ReadReply(*c, deviceId, sizes, error);
    std::string ignored;
    if (!c->Exec("COMMIT", ignored)) return std::nullopt;
    // Only a connection that produced a full reply returns to the pool; otherwise it is closed
    // when `c` goes out of scope.
    if (reply) Release(std::move(c));
    return reply;
}

namespace {

// Builds the reply; the caller must hold a read transaction, since the player, the counts and the
// lists are separate queries that have to agree.
std::optional<TopScoreReply> ReadReply(Connection& cc, const std::string& deviceId, const ListSizes& sizes,
                                       std::string& error) {
    Connection* c = &cc;
    PlayerRecord me;
    bool found = false;
    if (!LoadPlayer(*c, deviceId, me, found, error)) return std::nullopt;
    if (!found) {
        error = "player vanished";
        return std::nullopt;
    }
    TopScoreReply reply;
    // One counter serves the player's overall rank, the top list and both neighbour lists, so a
    // score occurring in several of them is counted once. The country counter serves the country
    // rank and country list.
    RankCounter overall(*c, kOverall);
    RankCounter country(*c, me.country);
    reply.user = {me.name, me.country, me.score, overall.RankOf(me.score, error)};
    reply.user_country = {me.name, me.country, me.score, country.RankOf(me.score, error)};
    if (reply.user.rank == 0 || reply.user_country.rank == 0) return std::nullopt;

    sqlite3_stmt* stmt = c->Statement(kTops, error);
    if (!stmt) return std::nullopt;
    // A size of 0 yields no rows, but SQLite treats a negative LIMIT as no limit, so sizes must
    // not be negative.
    sqlite3_bind_int(stmt, 1, sizes.tops);
    if (!ReadRows(*c, stmt, overall, reply.tops, error)) return std::nullopt;

    stmt = c->Statement(kTopsCountry, error);
    if (!stmt) return std::nullopt;
    BindText(stmt, 1, me.country);
    sqlite3_bind_int(stmt, 2, sizes.tops_country);
    if (!ReadRows(*c, stmt, country, reply.tops_country, error)) return std::nullopt;

    stmt = c->Statement(kGreater, error);
    if (!stmt) return std::nullopt;
    sqlite3_bind_int64(stmt, 1, me.score);
    BindText(stmt, 2, deviceId);
    sqlite3_bind_int(stmt, 3, sizes.users_greater);
    if (!ReadRows(*c, stmt, overall, reply.users_greater, error)) return std::nullopt;
    // The query returns the closest player first; the reply wants the best first, with the closest
    // last.
    std::reverse(reply.users_greater.begin(), reply.users_greater.end());

    stmt = c->Statement(kLess, error);
    if (!stmt) return std::nullopt;
    sqlite3_bind_int64(stmt, 1, me.score);
    BindText(stmt, 2, deviceId);
    sqlite3_bind_int(stmt, 3, sizes.users_less);
    if (!ReadRows(*c, stmt, overall, reply.users_less, error)) return std::nullopt;
    return reply;
}

}  // namespace

// Sets name and country, creating the player with score 0 if the device is unknown. The player row
// and the counts change in one transaction.
bool SqliteScoreStore::UpdateInfo(const std::string& deviceId, const std::string& name,
                                  const std::string& country, const NewPlayerDefaults& defaults,
                                  std::string& error) {
    auto c = Acquire(error);
    if (!c) return false;
    {
        WriteTransaction tx(*c, error);
        PlayerRecord me;
        bool found = false;
        if (!tx.open() || !LoadPlayer(*c, deviceId, me, found, error)) return false;
        if (!found) {
            if (!InsertPlayer(*c, deviceId, 0, defaults, error)) return false;
            // InsertPlayer has just counted the new player under the default country, so the move
            // below must start from there.
            me.country = defaults.country;
            me.score = 0;
        }
        sqlite3_stmt* stmt = c->Statement(kSetInfo, error);
        if (!stmt) return false;
        BindText(stmt, 1, name);
        BindText(stmt, 2, country);
        BindText(stmt, 3, deviceId);
        if (!Step(*c, stmt, error)) return false;
        // Only the country counts move; the score is unchanged and the overall counts stay right,
        // which is why this uses AddCount and not CountPlayer. A change from US to DE at 1000
        // points takes 1 from US and adds 1 to DE, in both count tables.
        if (country != me.country) {
            if (!AddCount(*c, me.country, me.score, -1, error) ||
                !AddCount(*c, country, me.score, 1, error)) {
                return false;
            }
        }
        if (!tx.Commit(error)) return false;
    }
    Release(std::move(c));
    return true;
}

// Writes the batch in one transaction, so it is stored entirely or not at all. An id that already
// exists is overwritten, and one listed twice ends with its last values.
bool SqliteScoreStore::Seed(const std::vector<SeedPlayer>& players, std::string& error) {
    auto c = Acquire(error);
    if (!c) return false;
    {
        WriteTransaction tx(*c, error);
        if (!tx.open()) return false;
        for (const auto& p : players) {
            sqlite3_stmt* stmt = c->Statement(kUpsertSeed, error);
            if (!stmt) return false;
            BindText(stmt, 1, p.deviceId);
            BindText(stmt, 2, p.name);
            BindText(stmt, 3, p.country);
            sqlite3_bind_int64(stmt, 4, p.score);
            if (!Step(*c, stmt, error)) return false;
        }
        // An upsert does not reveal the score and country it replaced, so the counts are rebuilt
        // from the whole table rather than adjusted row by row. The cost grows with the players
        // already stored, so a few large batches are cheaper than many small ones.
        if (!c->Exec(kRebuildCounts, error) || !tx.Commit(error)) return false;
    }
    Release(std::move(c));
    return true;
}

std::optional<int64_t> SqliteScoreStore::PlayerCount(std::string& error) {
    auto c = Acquire(error);
    if (!c) return std::nullopt;
    sqlite3_stmt* stmt = c->Statement(kCount, error);
    if (!stmt) return std::nullopt;
    std::optional<int64_t> count;
    if (sqlite3_step(stmt) == SQLITE_ROW) {
        count = sqlite3_column_int64(stmt, 0);
    } else {
        error = c->Error();
    }
    // The statement is reset before the connection goes back, so no read stays open in the pool.
    // After a failed step the result is empty and `error` holds the reason.
    sqlite3_reset(stmt);
    Release(std::move(c));
    return count;
}

}  // namespace GameComponents
