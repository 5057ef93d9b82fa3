/*
 * Keeps player scores, names and countries in Redis over a small pool of hiredis connections. A
 * score or info request takes a connection with Acquire, runs a Lua script through RunScript,
 * turns the reply into ScoreRow values where it carries any and hands the connection back with
 * Release; a request that fails returns early, and its unique_ptr closes the connection. With a
 * cache time set, SubmitScore leaves the top lists out of its script and CachedTops supplies them.
 * Idle connections and cached lists are shared between threads, each behind its own mutex, and
 * neither lock is held while waiting for Redis.
 */
#include "redis_score_store.h"

#include <hiredis/hiredis.h>

#include <algorithm>
#include <cstdio>
#include <string_view>
#include <utility>

namespace GameComponents {

namespace {

// ARGV: prefix, device id, score, default name prefix, default country, sizes (tops, tops_country,
// users_greater, users_less). Returns {tops, tops_country, user, user_country, users_greater,
// users_less}, each row {name, country, score, rank}.
const char* const kSubmitScript = R"lua(
local pre, id, score = ARGV[1], ARGV[2], tonumber(ARGV[3])
local nt, nc, ng, nl = tonumber(ARGV[6]), tonumber(ARGV[7]), tonumber(ARGV[8]), tonumber(ARGV[9])
local all = KEYS[1]
local pkey = pre .. 'p:' .. id
local info = redis.call('HMGET', pkey, 'name', 'country')
local name, country = info[1], info[2]
if not country then
  local seq = redis.call('INCR', pre .. 'seq')
  name, country = ARGV[4] .. seq, ARGV[5]
  redis.call('HSET', pkey, 'name', name, 'country', country)
end
local ckey = pre .. 'c:' .. country
local mine = tonumber(redis.call('ZSCORE', all, id))
if not mine or score > mine then
  redis.call('ZADD', all, 'GT', score, id)
  redis.call('ZADD', ckey, 'GT', score, id)
  mine = score
end
local function count(key, s)
  return redis.call('ZCOUNT', key, '(' .. string.format('%d', s), '+inf') + 1
end
-- Rows of a ZREVRANGE WITHSCORES reply that starts at position `from` of `key`. The rank of a score
-- is 1 + its first position: known from the window whenever the score's first row lies inside it.
local function rows(key, flat, from, meScore, meRank, prevScore, prevRank)
  local out = {}
  for i = 1, #flat, 2 do
    local s = tonumber(flat[i + 1])
    local q = from + (i - 1) / 2
    local r
    if meScore and s == meScore then r = meRank
    elseif q == 0 then r = 1
    elseif prevScore ~= nil and s == prevScore then r = prevRank
    elseif prevScore ~= nil then r = q + 1
    else r = count(key, s) end
    local pinfo = redis.call('HMGET', pre .. 'p:' .. flat[i], 'name', 'country')
    out[#out + 1] = {pinfo[1], pinfo[2], s, r}
    prevScore, prevRank = s, r
  end
  return out
end
local rank = count(all, mine)
local user = {name, country, mine, rank}
local userc = {name, country, mine, count(ckey, mine)}
local tops, topsc, greater, less = {}, {}, {}, {}
if nt > 0 then tops = rows(all, redis.call('ZREVRANGE', all, 0, nt - 1, 'WITHSCORES'), 0) end
if nc > 0 then topsc = rows(ckey, redis.call('ZREVRANGE', ckey, 0, nc - 1, 'WITHSCORES'), 0) end
local pos = redis.call('ZREVRANK', all, id)
if pos > 0 and ng > 0 then
  local from = pos - ng
  if from < 0 then from = 0 end
  greater = rows(all, redis.call('ZREVRANGE', all, from, pos - 1, 'WITHSCORES'), from, mine, rank)
end
if nl > 0 then
  less = rows(all, redis.call('ZREVRANGE', all, pos + 1, pos + nl, 'WITHSCORES'), pos + 1, mine, rank, mine, rank)
end
return {tops, topsc, user, userc, greater, less}
)lua";

// ARGV: prefix, country, tops size, tops_country size. Returns {tops, tops_country}.
const char* const kTopsScript = R"lua(
local pre, country, nt, nc = ARGV[1], ARGV[2], tonumber(ARGV[3]), tonumber(ARGV[4])
-- A list from the first position: a new score's rank is its position + 1, a repeated one shares it.
local function rows(flat)
  local out, lastScore, lastRank = {}, nil, 0
  for i = 1, #flat, 2 do
    local s = tonumber(flat[i + 1])
    if s ~= lastScore then
      lastRank = (i - 1) / 2 + 1
      lastScore = s
    end
    local info = redis.call('HMGET', pre .. 'p:' .. flat[i], 'name', 'country')
    out[#out + 1] = {info[1], info[2], s, lastRank}
  end
  return out
end
local all, ckey = KEYS[1], pre .. 'c:' .. country
local tops, topsc = {}, {}
if nt > 0 then tops = rows(redis.call('ZREVRANGE', all, 0, nt - 1, 'WITHSCORES')) end
if nc > 0 then topsc = rows(redis.call('ZREVRANGE', ckey, 0, nc - 1, 'WITHSCORES')) end
return {tops, topsc}
)lua";

// ARGV: prefix, device id, name, country, default name prefix, default country.
const char* const kUpdateInfoScript = R"lua(
local pre, id, name, country = ARGV[1], ARGV[2], ARGV[3], ARGV[4]
local pkey = pre .. 'p:' .. id
local all = KEYS[1]
local old = redis.call('HGET', pkey, 'country')
if not old then
  local seq = redis.call('INCR', pre .. 'seq')
  old = ARGV[6]
  redis.call('HSET', pkey, 'name', ARGV[5] .. seq, 'country', old)
  redis.call('ZADD', all, 'GT', 0, id)
  redis.call('ZADD', pre .. 'c:' .. old, 'GT', 0, id)
end
local s = redis.call('ZSCORE', all, id)
redis.call('HSET', pkey, 'name', name, 'country', country)
if old ~= country then
  redis.call('ZREM', pre .. 'c:' .. old, id)
  redis.call('ZADD', pre .. 'c:' .. country, s, id)
end
return 1
)lua";

struct ReplyDeleter {
    void operator()(redisReply* r) const {
        if (r) freeReplyObject(r);
    }
};
using Reply = std::unique_ptr<redisReply, ReplyDeleter>;

// Arguments go out with explicit lengths, so spaces, quotes or zero bytes in a name cannot split
// or shorten them. A null result means the connection failed and c->err is set; an error answered
// by the server comes back as a reply of type REDIS_REPLY_ERROR instead.
Reply Command(redisContext* c, const std::vector<std::string>& args) {
    std::vector<const char*> argv;
    std::vector<size_t> lengths;
    for (const auto& a : args) {
        argv.push_back(a.data());
        lengths.push_back(a.size());
    }
    return Reply(static_cast<redisReply*>(
        redisCommandArgv(c, static_cast<int>(argv.size()), argv.data(), lengths.data())));
}

std::string Text(const redisReply* r) {
    if (r && (r->type == REDIS_REPLY_STRING || r->type == REDIS_REPLY_STATUS))
        return std::string(r->str, r->len);
    return {};
}

// The scripts put false where a player hash lacks a field; it arrives as nil and becomes an empty
// text here. Score and rank must be integers or the row is refused.
bool ParseRow(const redisReply* r, ScoreRow& row) {
    if (!r || r->type != REDIS_REPLY_ARRAY || r->elements != 4) return false;
    row.name = Text(r->element[0]);
    row.country = Text(r->element[1]);
    if (r->element[2]->type != REDIS_REPLY_INTEGER || r->element[3]->type != REDIS_REPLY_INTEGER)
        return false;
    row.score = r->element[2]->integer;
    row.rank = r->element[3]->integer;
    return true;
}

// Stops at the first bad row, so rows may be used only after true. An empty Lua table arrives as
// an array of 0 elements and gives an empty list, not a failure.
bool ParseRows(const redisReply* r, std::vector<ScoreRow>& rows) {
    if (!r || r->type != REDIS_REPLY_ARRAY) return false;
    rows.resize(r->elements);
    for (size_t i = 0; i < r->elements; ++i) {
        if (!ParseRow(r->element[i], rows[i])) return false;
    }
    return true;
}

}  // namespace

void RedisScoreStore::ContextDeleter::operator()(redisContext* c) const {
    if (c) redisFree(c);
}

RedisScoreStore::RedisScoreStore(std::string host, int port, std::string keyPrefix, int topListsCacheMs)
    : host_(std::move(host)), port_(port), prefix_(std::move(keyPrefix)), topCache_(topListsCacheMs) {}
RedisScoreStore::~RedisScoreStore() = default;

std::unique_ptr<RedisScoreStore> RedisScoreStore::Open(const std::string& host, int port,
                                                       const std::string& keyPrefix, std::string& error,
                                                       int topListsCacheMs) {
    std::unique_ptr<RedisScoreStore> store(new RedisScoreStore(host, port, keyPrefix, topListsCacheMs));
    auto c = store->Acquire(error);
    if (!c) return nullptr;
    Reply info = Command(c.get(), {"INFO", "server"});
    const std::string text = Text(info.get());
    const auto at = text.find("redis_version:");
    if (at == std::string::npos) {
        error = "redis at " + host + ":" + std::to_string(port) + " did not answer INFO";
        return nullptr;
    }
    int major = 0, minor = 0;
    // The 14 skips the length of "redis_version:". For "redis_version:6.0.16" the scan gives 6 and
    // 0, which is refused; 6.2 passes, and so does 7.0, since the minor number counts only for
    // major 6.
    if (std::sscanf(text.c_str() + at + 14, "%d.%d", &major, &minor) != 2 || major < 6 ||
        (major == 6 && minor < 2)) {
        error = "redis at " + host + ":" + std::to_string(port) + " is older than 6.2 (no ZADD GT)";
        return nullptr;
    }
    store->Release(std::move(c));
    return store;
}

// Hands out the most recently returned idle connection, or opens one when none is idle. The caller
// owns the result: Release keeps it for reuse, going out of scope closes it.
RedisScoreStore::Context RedisScoreStore::Acquire(std::string& error) {
    {
        std::lock_guard lock(poolMutex_);
        if (!idle_.empty()) {
            Context c = std::move(idle_.back());
            idle_.pop_back();
            return c;
        }
    }
    // The lock is already released here, so a connect that takes up to 2 seconds does not hold up
    // threads that could use an idle connection.
    const timeval connectTimeout{2, 0};
    Context c(redisConnectWithTimeout(host_.c_str(), port_, connectTimeout));
    if (!c || c->err) {
        error = "cannot reach redis at " + host_ + ":" + std::to_string(port_) + ": " +
                (c ? c->errstr : "out of memory");
        return nullptr;
    }
    // A command without an answer for 5 seconds fails and sets err, which keeps the connection out
    // of the pool.
    const timeval commandTimeout{5, 0};
    redisSetTimeout(c.get(), commandTimeout);
    return c;
}

// Slot 0 is the submit script, 1 the info update, 2 the top lists. A slot starts empty, which
// makes RunScript load the script first and fill the slot through the returned reference for later
// calls on the same thread.
std::string& RedisScoreStore::ShaFor(int script) {
    // The digest depends on the script text only; each thread keeps its own copy, so no lock is needed.
    thread_local std::string sha[3];
    return sha[script];
}

// A connection may come back only when all its replies have been read, otherwise its next user
// would receive answers to earlier commands.
void RedisScoreStore::Release(Context context) {
    if (!context || context->err) return;  // a broken connection is dropped, the next request reconnects
    std::lock_guard lock(poolMutex_);
    idle_.push_back(std::move(context));
}

namespace {

// Runs a script by its digest (the SHA-1 the server gave when loading it); loads it again when the
// server has forgotten it (a restart, SCRIPT FLUSH). The overall set is the script's declared key,
// so a cluster client routes the script to its slot; the other keys share that slot by the prefix's
// hash tag.
Reply RunScript(redisContext* c, const char* script, std::string& sha, const std::string& key,
                std::vector<std::string> args, std::string& error) {
    // args is a copy, so the caller's list stays as it was. After the insert args[1] is the
    // digest, and the "1" says that one key precedes the ARGV values.
    args.insert(args.begin(), {"EVALSHA", sha, "1", key});
    // The first pass loads the script only when the digest is empty; the second always loads it.
    // After a server restart the first pass gets NOSCRIPT and the second loads the text and
    // repeats the call. Any other error returns at once, so a script that failed midway is not run
    // twice.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (args[1].empty() || attempt == 1) {
            Reply load = Command(c, {"SCRIPT", "LOAD", script});
            sha = Text(load.get());
            // A null load leaves sha empty, so testing sha first keeps load->type from being read
            // through null.
            if (sha.empty() || load->type == REDIS_REPLY_ERROR) {
                error = c->err ? std::string("redis: ") + c->errstr : "redis: cannot load script";
                return nullptr;
            }
            args[1] = sha;
        }
        Reply r = Command(c, args);
        if (!r) {
            error = std::string("redis: ") + (c->err ? c->errstr : "no reply");
            return nullptr;
        }
        if (r->type != REDIS_REPLY_ERROR) return r;
        const std::string message(r->str, r->len);
        if (message.rfind("NOSCRIPT", 0) != 0 || attempt == 1) {
            error = "redis: " + message;
            return nullptr;
        }
    }
    return nullptr;
}

}  // namespace

// A rank is 1 plus the number of strictly higher scores. With scores 90, 70, 70, 50 and the player
// at position 1, both 70s rank 2 and the 50 ranks 4; asking for 3 higher rows clamps the start
// from -2 to 0 and gives just the 90.
std::optional<TopScoreReply> RedisScoreStore::SubmitScore(const std::string& deviceId, int64_t score,
                                                          const ListSizes& sizes,
                                                          const NewPlayerDefaults& defaults,
                                                          std::string& error) {
    Context c = Acquire(error);
    if (!c) return std::nullopt;
    const bool cached = topCache_.count() > 0;
    // In cached mode both top sizes go out as 0, so the script skips those reads and returns empty
    // lists for CachedTops to fill.
    Reply r =
        RunScript(c.get(), kSubmitScript, ShaFor(0), prefix_ + "all",
                  {prefix_, deviceId, std::to_string(score), defaults.namePrefix, defaults.country,
                   std::to_string(cached ? 0 : sizes.tops), std::to_string(cached ? 0 : sizes.tops_country),
                   std::to_string(sizes.users_greater), std::to_string(sizes.users_less)},
                  error);
    if (!r) return std::nullopt;
    TopScoreReply reply;
    if (r->type != REDIS_REPLY_ARRAY || r->elements != 6 || !ParseRows(r->element[0], reply.tops) ||
        !ParseRows(r->element[1], reply.tops_country) || !ParseRow(r->element[2], reply.user) ||
        !ParseRow(r->element[3], reply.user_country) || !ParseRows(r->element[4], reply.users_greater) ||
        !ParseRows(r->element[5], reply.users_less)) {
        error = "redis: unexpected script reply";
        return std::nullopt;
    }
    // Uses the country the store holds, which for a new player is the default one. The score is
    // already written by now, so a failure loses only the reply, and sending the same score again
    // changes nothing.
    if (cached && !CachedTops(c.get(), reply.user.country, sizes, reply, error)) return std::nullopt;
    Release(std::move(c));
    return reply;
}

// Both lists must be fresh to be reused; if one is stale, both are read again in one script.
// Cached lists can lag behind the user's own row by up to the cache time.
bool RedisScoreStore::CachedTops(redisContext* c, const std::string& country, const ListSizes& sizes,
                                 TopScoreReply& reply, std::string& error) {
    const auto now = std::chrono::steady_clock::now();
    // A list is reused only for the exact size it was read with; the initial size of -1 keeps a
    // list that was never filled from matching.
    auto fresh = [&](const CachedList& l, int size) { return l.size == size && now - l.at < topCache_; };
    {
        std::lock_guard lock(cacheMutex_);
        auto it = byCountry_.find(country);
        if (fresh(overall_, sizes.tops) && it != byCountry_.end() && fresh(it->second, sizes.tops_country)) {
            reply.tops = overall_.rows;
            reply.tops_country = it->second.rows;
            return true;
        }
    }
    // Runs outside the lock, so several threads can refresh at once; each stores its own result
    // and the last one stays.
    Reply r =
        RunScript(c, kTopsScript, ShaFor(2), prefix_ + "all",
                  {prefix_, country, std::to_string(sizes.tops), std::to_string(sizes.tops_country)}, error);
    if (!r) return false;
    if (r->type != REDIS_REPLY_ARRAY || r->elements != 2 || !ParseRows(r->element[0], reply.tops) ||
        !ParseRows(r->element[1], reply.tops_country)) {
        error = "redis: unexpected script reply";
        return false;
    }
    std::lock_guard lock(cacheMutex_);
    // now was taken before the read, so the time spent in Redis counts toward the age of the
    // lists.
    overall_ = {now, sizes.tops, reply.tops};
    byCountry_[country] = {now, sizes.tops_country, reply.tops_country};
    return true;
}

// Also works for a device that never sent a score: the script first creates the player with score
// 0 and a default name, using up a sequence number, then applies the new name. A changed country
// moves the entry, with its score, to the other country's set.
bool RedisScoreStore::UpdateInfo(const std::string& deviceId, const std::string& name,
                                 const std::string& country, const NewPlayerDefaults& defaults,
                                 std::string& error) {
    Context c = Acquire(error);
    if (!c) return false;
    Reply r = RunScript(c.get(), kUpdateInfoScript, ShaFor(1), prefix_ + "all",
                        {prefix_, deviceId, name, country, defaults.namePrefix, defaults.country}, error);
    if (!r) return false;
    Release(std::move(c));
    return true;
}

// Sends commands in pipelined batches: 2000 players queue 6000 commands, and their replies are
// read before the next batch starts. ZADD has no GT here, so a seeded score replaces a stored one.
// A failure leaves earlier writes in place and closes the connection along with its unread
// replies.
bool RedisScoreStore::Seed(const std::vector<SeedPlayer>& players, std::string& error) {
    Context c = Acquire(error);
    if (!c) return false;
    constexpr size_t kBatch = 2000;
    const std::string all = prefix_ + "all";
    for (size_t start = 0; start < players.size(); start += kBatch) {
        const size_t end = std::min(players.size(), start + kBatch);
        size_t pending = 0;
        for (size_t i = start; i < end; ++i) {
            const auto& p = players[i];
            const std::string score = std::to_string(p.score);
            const std::string pkey = prefix_ + "p:" + p.deviceId;
            const std::string ckey = prefix_ + "c:" + p.country;
            const char* hset[] = {"HSET", pkey.c_str(), "name", p.name.c_str(), "country", p.country.c_str()};
            const size_t hsetLen[] = {4, pkey.size(), 4, p.name.size(), 7, p.country.size()};
            // hiredis copies the arguments into its output buffer, so the strings of this
            // iteration may end before anything is sent.
            redisAppendCommandArgv(c.get(), 6, hset, hsetLen);
            const char* za[] = {"ZADD", all.c_str(), score.c_str(), p.deviceId.c_str()};
            const size_t zaLen[] = {4, all.size(), score.size(), p.deviceId.size()};
            redisAppendCommandArgv(c.get(), 4, za, zaLen);
            const char* zc[] = {"ZADD", ckey.c_str(), score.c_str(), p.deviceId.c_str()};
            const size_t zcLen[] = {4, ckey.size(), score.size(), p.deviceId.size()};
            redisAppendCommandArgv(c.get(), 4, zc, zcLen);
            pending += 3;
        }
        for (size_t k = 0; k < pending; ++k) {
            void* raw = nullptr;
            if (redisGetReply(c.get(), &raw) != REDIS_OK) {
                error = std::string("redis: ") + c->errstr;
                return false;
            }
            Reply r(static_cast<redisReply*>(raw));
            if (r->type == REDIS_REPLY_ERROR) {
                error = "redis: " + std::string(r->str, r->len);
                return false;
            }
        }
    }
    // Seeded players use up sequence numbers as in every store, so later default names agree.
    Reply r = Command(c.get(), {"INCRBY", prefix_ + "seq", std::to_string(players.size())});
    if (!r || r->type == REDIS_REPLY_ERROR) {
        error = "redis: cannot count seeded players";
        return false;
    }
    Release(std::move(c));
    return true;
}

std::optional<int64_t> RedisScoreStore::PlayerCount(std::string& error) {
    Context c = Acquire(error);
    if (!c) return std::nullopt;
    // ZCARD answers 0 for a missing key, so an empty store is a count of 0, not a failure.
    Reply r = Command(c.get(), {"ZCARD", prefix_ + "all"});
    if (!r || r->type != REDIS_REPLY_INTEGER) {
        error = "redis: cannot count players";
        return std::nullopt;
    }
    const int64_t n = r->integer;
    Release(std::move(c));
    return n;
}

}  // namespace GameComponents
