// What an Operator and the remote control say to each other: lists of words, one list to a line.
#pragma once

#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kuv::bench {

// Names the descriptor of the program's end of the connection.
inline constexpr const char* kRemoteVariable = "KUV_REMOTE_CONTROL";

// The first word of a reply.
inline constexpr const char* kDone = "done";
inline constexpr const char* kRefused = "refused";

inline constexpr char kWordEnd = '\x1F';
inline constexpr char kListEnd = '\x1E';

inline void SendWords(int socket, const std::vector<std::string>& words) {
  std::string line;
  for (const std::string& word : words) line += word + kWordEnd;
  line += kListEnd;
  send(socket, line.data(), line.size(), MSG_NOSIGNAL);
}

// Nothing when the other side has gone, or stays silent for `waitMs`. The two sides take turns, so nothing
// ever follows a list.
inline std::optional<std::vector<std::string>> ReceiveWords(int socket, int waitMs) {
  std::vector<std::string> words;
  std::string word;
  std::array<char, 4096> block{};
  for (pollfd watched = {socket, POLLIN, 0}; poll(&watched, 1, waitMs) > 0;) {
    const ssize_t count = recv(socket, block.data(), block.size(), 0);
    if (count <= 0) break;
    for (const char character : std::string_view(block.data(), count)) {
      if (character == kListEnd) return words;
      if (character == kWordEnd) {
        words.push_back(word);
        word.clear();
      } else {
        word += character;
      }
    }
  }
  return std::nullopt;
}

}  // namespace kuv::bench
