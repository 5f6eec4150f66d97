/*
 * Follows a journal file while it grows. ReadNew takes the bytes added since the last call, cuts
 * them into lines and sorts these into entries and unreadable ones. The other methods see only
 * what ReadNew has gathered, so it has to run once more after the kill before their answers are
 * final.
 */
#include "tests/killsoak/JournalTail.h"

#include <fstream>

namespace killsoak {

namespace {

// A rest line carries the whole stored match; a report needs only its gist.
std::string Abridged(const JournalEntry& entry) {
  constexpr std::size_t MOST_CHARACTERS = 160;
  std::string line = entry.Line();
  if (!line.empty() && line.back() == '\n') line.pop_back();
  if (line.size() > MOST_CHARACTERS) line = line.substr(0, MOST_CHARACTERS) + "...";
  return line;
}

}  // namespace

std::vector<JournalEntry> JournalTail::ReadNew() {
  std::ifstream in(file_, std::ios::binary);
  // The session may not have made its file yet; the offset stays and the next call tries again.
  if (!in) return {};
  in.seekg(static_cast<std::streamoff>(offset_));
  std::string chunk((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Counts the bytes of an unfinished line too, since partial_ keeps them and they must not be
  // read twice.
  offset_ += chunk.size();
  partial_ += chunk;

  std::vector<JournalEntry> fresh;
  std::size_t start = 0;
  for (std::size_t end = partial_.find('\n'); end != std::string::npos; end = partial_.find('\n', start)) {
    const std::string line = partial_.substr(start, end - start);
    start = end + 1;
    if (std::optional<JournalEntry> entry = JournalEntry::Parse(line)) {
      fresh.push_back(*entry);
    } else {
      unreadable_.push_back(line);
    }
  }
  // Keeps what follows the last newline: after "fault: a\nfau" that is "fau", which the next chunk
  // completes.
  partial_.erase(0, start);
  entries_.insert(entries_.end(), fresh.begin(), fresh.end());
  return fresh;
}

std::optional<StoredState> JournalTail::LastRest() const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    if (entry->kind == JournalEntry::Kind::REST) return entry->rest;
  }
  return std::nullopt;
}

std::optional<JournalEntry> JournalTail::InFlight() const {
  for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
    // The newest rest settles all that came before it. Faults are passed over, as they neither
    // begin nor end an action.
    if (entry->kind == JournalEntry::Kind::REST) return std::nullopt;
    if (entry->kind == JournalEntry::Kind::ABOUT_TO) return *entry;
  }
  return std::nullopt;
}

std::string JournalTail::Tail(std::size_t lines) const {
  std::string text;
  // The comparison keeps the unsigned subtraction from wrapping when there are fewer entries than
  // asked for.
  const std::size_t first = entries_.size() > lines ? entries_.size() - lines : 0;
  for (std::size_t index = first; index < entries_.size(); ++index)
    text += "    " + Abridged(entries_[index]) + "\n";
  return text;
}

}  // namespace killsoak
