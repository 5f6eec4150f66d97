/*
 * Runs the rounds of a soak one after another on a single store file. A round starts a child
 * session, follows its journal until the planned moment, kills it, and then compares three things:
 * the store with the journal's last rest, a fresh app's resume with what a whole match should
 * give, and the journal's rests with one another. Findings gather in the round's record, and any
 * fault makes the round's files worth keeping. The state found at the end of a round is the
 * baseline of the next, so rounds cannot be reordered or run side by side.
 */
#include "tests/killsoak/KillSoak.h"

#include <chrono>
#include <cstdio>
#include <iostream>
#include <thread>

#include "game/scoring/GameScoreDatabase.h"
#include "tests/killsoak/ChildOptions.h"
#include "tests/killsoak/ChildProcess.h"
#include "tests/killsoak/JournalTail.h"
#include "tests/killsoak/StoreFile.h"
#include "tests/scenario/StoredMatchCheck.h"

namespace killsoak {

namespace {

using Clock = std::chrono::steady_clock;

// How long a round waits for the action it watches for before it kills anyway; a round of the winning line
// plays the line's opening first.
constexpr std::chrono::seconds WATCH_LIMIT{60};
constexpr std::chrono::seconds LINE_WATCH_LIMIT{120};
// The journal is read once per poll, so this adds to how late an action is noticed and a kill
// falls.
constexpr std::chrono::milliseconds POLL{1};
constexpr std::size_t TAIL_LINES = 8;

std::string RoundName(int round) {
  char name[32];
  std::snprintf(name, sizeof name, "round-%03d", round);
  return name;
}

double SecondsBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double>(to - from).count();
}

}  // namespace

// store_ is built from the options_ member, not the moved-from parameter, so options_ must stay
// declared before store_.
KillSoak::KillSoak(std::filesystem::path program, SoakOptions options)
    : program_(std::move(program)),
      options_(std::move(options)),
      store_(options_.work / "preferences.db"),
      judge_(game::GameScoreDatabase::Load().GameScore) {}

SoakFigures KillSoak::Run() {
  std::filesystem::create_directories(options_.work);
  // A store already in the work folder is carried on from; without one the first round is judged
  // against an empty state.
  stored_ = std::filesystem::exists(store_) ? StoreFile::Read(store_) : StoredState{};
  KillPlanner planner(options_.seed);
  SoakFigures figures;
  for (int round = 1; round <= options_.rounds; ++round) {
    const Clock::time_point began = Clock::now();
    const RoundRecord record = PlayRound(round, planner.Next());
    figures.Add(record);
    if (options_.verbose) {
      char seconds[32];
      std::snprintf(seconds, sizeof seconds, "%.1f s", SecondsBetween(began, Clock::now()));
      std::cout << RoundName(round) << " (" << seconds << "): " << record.plan.Describe() << "; in flight "
                << (record.inFlight ? record.inFlight->Describe() : std::string("nothing")) << "; "
                << record.verdict.how << (record.faults.empty() ? "" : "; FAULTS") << std::endl;
    }
  }
  return figures;
}

RoundRecord KillSoak::PlayRound(int round, const KillPlan& plan) {
  RoundRecord record;
  record.round = round;
  record.plan = plan;
  const StoredState startedFrom = stored_;
  record.launchDeals = startedFrom.SavedGame.empty();

  const std::filesystem::path journalFile = options_.work / (RoundName(round) + ".journal");
  // A journal left by an earlier soak in the same folder would otherwise be read as this
  // session's.
  std::filesystem::remove(journalFile);
  ChildOptions child;
  child.store = store_;
  child.journal = journalFile;
  child.seed = plan.sessionSeed;
  child.favour = plan.favour;
  child.headless = options_.headless;
  std::vector<std::string> arguments{"child"};
  const std::vector<std::string> childArguments = child.Arguments();
  arguments.insert(arguments.end(), childArguments.begin(), childArguments.end());

  const std::filesystem::path logFile = options_.work / (RoundName(round) + ".log");
  JournalTail journal(journalFile);
  {
    ChildProcess process(program_, arguments, logFile);
    KillWhenPlanned(journal, process, record);
  }
  // Picks up what the session wrote between the last poll and its end. Without it an action
  // announced in that gap would not count as in flight, and its effect on the store would look
  // like a fault.
  journal.ReadNew();

  // The judge works on a copy: the next session must find the store exactly as the kill left it.
  const std::filesystem::path judged = StoreFile::CopyInto(store_, options_.work / "judged");
  // A second copy, because reading the first may move a damaged file aside; the resume check gets
  // one that the judge has not opened.
  const std::filesystem::path pristine = StoreFile::CopyInto(store_, options_.work / "pristine");
  const StoredState found = StoreFile::Read(judged);
  // Opening the copy ran the store's integrity check; a file that fails it is moved aside.
  for (const std::filesystem::path& damaged : StoreFile::DamagedCopies(judged)) {
    record.storeDamaged = true;
    record.faults.push_back("the store was damaged and moved aside as " + damaged.filename().string());
  }

  record.inFlight = journal.InFlight();
  // Empty when the session was killed before its first rest; the store is then judged against the
  // state the round started from.
  const std::optional<StoredState> lastRest = journal.LastRest();
  record.restedOnAWin = !record.inFlight && lastRest && lastRest->Won;
  record.verdict = judge_.Judge(lastRest.value_or(startedFrom), record.inFlight, found);
  record.faults.insert(record.faults.end(), record.verdict.faults.begin(), record.verdict.faults.end());

  JudgeTheResume(pristine, record);
  // Starts from stored_, so it must run before stored_ takes the found state below.
  JudgeJournalledRests(journal, record);
  record.journalTail = journal.Tail(TAIL_LINES);
  if (!record.faults.empty()) Keep(record, {journalFile, logFile}, pristine);
  stored_ = found;
  return record;
}

// Polls until the kill is due. With a watched action, the clock starts when its given occurrence
// is read: for occurrence 2 and a delay of 0.3 s, a second announcement read at 10.0 s sets the
// kill at 10.3 s. With none, the kill is set from the launch at once. The watch limit bounds only
// the wait for the action; a delay already running may pass it.
void KillSoak::KillWhenPlanned(JournalTail& journal, ChildProcess& child, RoundRecord& record) {
  const KillPlan& plan = record.plan;
  const auto delay =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(plan.delaySeconds));
  const Clock::time_point launched = Clock::now();
  const Clock::time_point watchLimit =
      launched + (plan.favour == SessionFavour::LINE ? LINE_WATCH_LIMIT : WATCH_LIMIT);
  Clock::time_point measuredFrom = launched;
  std::optional<Clock::time_point> killAt;
  if (!plan.watched) killAt = launched + delay;
  int seen = 0;
  for (;;) {
    const Clock::time_point now = Clock::now();
    for (const JournalEntry& entry : journal.ReadNew()) {
      // Only announcements count, not rests or faults, and once the kill is set later ones cannot
      // move it.
      if (killAt || entry.kind != JournalEntry::Kind::ABOUT_TO || entry.action != plan.watched) continue;
      if (++seen < plan.occurrence) continue;
      record.watchedCame = true;
      measuredFrom = now;
      killAt = now + delay;
    }
    // Checked before the kill is, so a session that ended by itself is reported as a fault even
    // when its kill was already due.
    if (const std::optional<int> status = child.EndedOnItsOwn()) {
      record.killedAfterSeconds = SecondsBetween(measuredFrom, now);
      record.faults.push_back("the session ended before its kill: " + ChildProcess::DescribeStatus(*status));
      return;
    }
    if ((killAt && now >= *killAt) || (!killAt && now >= watchLimit)) {
      // Timed at the signal: reaping a process that large takes a while of its own.
      record.killedAfterSeconds = SecondsBetween(measuredFrom, Clock::now());
      child.Kill();
      return;
    }
    std::this_thread::sleep_for(POLL);
  }
}

void KillSoak::JudgeTheResume(const std::filesystem::path& store, RoundRecord& record) {
  // A session killed before its store was made leaves none, which is nothing to resume.
  if (!std::filesystem::exists(store)) return;
  const scenario::StoredMatchReport resume = scenario::CheckStoredMatch(store);
  record.resumed = resume.resumed;
  record.resumeFaults = resume.Faults();
  if (resume.won)
    record.resumeFaults.push_back("resume: the stored match is a won one, won again at the launch");
  // What the resumed app warned of tells why, when something went wrong.
  if (!record.resumeFaults.empty()) {
    for (const std::string& warning : resume.warnings)
      record.resumeFaults.push_back("resume warned: " + warning);
  }
  // The round's own list needs them too: it decides whether files are kept and whether the verbose
  // line says FAULTS.
  record.faults.insert(record.faults.end(), record.resumeFaults.begin(), record.resumeFaults.end());
}

// Walks the journal in order, holding the last rest and the action announced since. For rest A, a
// draw announced, then rest B, it judges B against A with the draw between them. The first rest is
// compared with the state the round started from, and a rest with no announcement before it is
// judged with no action.
void KillSoak::JudgeJournalledRests(const JournalTail& journal, RoundRecord& record) const {
  StoredState previous = stored_;
  std::optional<JournalEntry> action;
  for (const JournalEntry& entry : journal.Entries()) {
    switch (entry.kind) {
      case JournalEntry::Kind::ABOUT_TO:
        action = entry;
        break;
      case JournalEntry::Kind::REST: {
        const KillVerdict verdict = judge_.Judge(previous, action, entry.rest);
        ++record.journalledActions;
        if (verdict.outcome == KillVerdict::Outcome::FAULT) {
          record.faults.push_back("the rest after " + (action ? action->Describe() : std::string("nothing")) +
                                  " does not follow from the one before: " + verdict.how);
          for (const std::string& fault : verdict.faults) record.faults.push_back("    " + fault);
        }
        // Moves on even after a fault, so the next rest is judged by its own step and not by an
        // earlier error.
        previous = entry.rest;
        action.reset();
        break;
      }
      // Leaves the pending action alone, since a session writes the faults it finds at a rest
      // before the rest itself.
      case JournalEntry::Kind::FAULT:
        record.faults.push_back("the session found: " + entry.text);
        break;
    }
  }
  for (const std::string& line : journal.Unreadable())
    record.faults.push_back("unreadable journal line: " + line);
}

void KillSoak::Keep(const RoundRecord& record, const std::vector<std::filesystem::path>& files,
                    const std::filesystem::path& store) const {
  if (options_.keep.empty()) return;
  const std::filesystem::path folder = options_.keep / RoundName(record.round);
  StoreFile::CopyInto(store, folder);
  for (const std::filesystem::path& file : files) {
    // A session killed early may have left no journal, and copy_file would throw on a missing
    // source.
    if (std::filesystem::exists(file))
      std::filesystem::copy_file(file, folder / file.filename(),
                                 std::filesystem::copy_options::overwrite_existing);
  }
}

}  // namespace killsoak
