#pragma once
// A text held in one pointer: the model's item fields. A large world holds hundreds of
// thousands of texts, most of them short or empty (an exit's keywords, a room's owner), and a
// std::string spends 32 bytes on each before its characters. This one spends 8 on an empty
// text and 8 plus a block of its exact size otherwise. It reads as a std::string_view; any
// text can still be replaced by any other.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

class CPackedText {
 public:
  CPackedText() = default;
  CPackedText(std::string_view text) : block_(MakeBlock(text)) {}
  CPackedText(const char* text) : CPackedText(std::string_view(text)) {}
  CPackedText(const std::string& text) : CPackedText(std::string_view(text)) {}
  CPackedText(const CPackedText& other) : CPackedText(other.view()) {}
  CPackedText(CPackedText&& other) noexcept : block_(std::exchange(other.block_, nullptr)) {}
  ~CPackedText() { delete[] block_; }

  CPackedText& operator=(const CPackedText& other) { return *this = other.view(); }
  CPackedText& operator=(CPackedText&& other) noexcept {
    std::swap(block_, other.block_);
    return *this;
  }
  CPackedText& operator=(std::string_view text) {
    char* replaced = MakeBlock(text);  // made first: the text may be this one's own
    delete[] block_;
    block_ = replaced;
    return *this;
  }
  CPackedText& operator=(const char* text) { return *this = std::string_view(text); }
  CPackedText& operator=(const std::string& text) { return *this = std::string_view(text); }
  CPackedText& operator+=(std::string_view more) { return *this = std::string(view()).append(more); }

  size_t size() const { return block_ ? Size() : 0; }
  size_t length() const { return size(); }
  bool empty() const { return block_ == nullptr; }
  const char* data() const { return block_ ? block_ + sizeof(uint32_t) : ""; }
  const char* c_str() const { return data(); }
  std::string_view view() const { return {data(), size()}; }
  std::string str() const { return std::string(view()); }
  operator std::string_view() const { return view(); }
  explicit operator std::string() const { return str(); }

  size_t find(std::string_view part, size_t from = 0) const { return view().find(part, from); }
  size_t find(char character, size_t from = 0) const { return view().find(character, from); }

  char operator[](size_t index) const { return data()[index]; }
  char front() const { return data()[0]; }
  char back() const { return data()[size() - 1]; }
  const char* begin() const { return data(); }
  const char* end() const { return data() + size(); }
  void clear() {
    delete[] block_;
    block_ = nullptr;
  }

  friend bool operator==(const CPackedText& a, const CPackedText& b) { return a.view() == b.view(); }
  friend bool operator==(const CPackedText& a, std::string_view b) { return a.view() == b; }
  friend bool operator==(const CPackedText& a, const char* b) { return a.view() == b; }
  friend bool operator==(const CPackedText& a, const std::string& b) { return a.view() == b; }
  friend auto operator<=>(const CPackedText& a, const CPackedText& b) { return a.view() <=> b.view(); }
  // Printing on a stream, without this header needing the streams.
  template <class TStream>
  friend auto operator<<(TStream& out, const CPackedText& text) -> decltype(out << std::string_view()) {
    return out << text.view();
  }
  friend std::string operator+(const CPackedText& a, std::string_view b) { return std::string(a.view()).append(b); }
  friend std::string operator+(std::string_view a, const CPackedText& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const std::string& a, const CPackedText& b) { return std::string(a).append(b.view()); }
  friend std::string operator+(const char* a, const CPackedText& b) { return std::string(a).append(b.view()); }

 private:
  // The block: the size, the characters, a NUL (for c_str). None for the empty text.
  static char* MakeBlock(std::string_view text) {
    if (text.empty()) return nullptr;
    const auto size = static_cast<uint32_t>(text.size());
    char* block = new char[sizeof size + text.size() + 1];
    std::memcpy(block, &size, sizeof size);
    std::memcpy(block + sizeof size, text.data(), text.size());
    block[sizeof size + text.size()] = '\0';
    return block;
  }
  uint32_t Size() const {
    uint32_t size = 0;
    std::memcpy(&size, block_, sizeof size);
    return size;
  }

  char* block_ = nullptr;
};
