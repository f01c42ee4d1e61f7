#pragma once
// The lists that hold a document's items: each list owns its items, and the items link to
// their neighbours themselves (the SItemLinks every item has), so that an item costs one
// allocation however many times it moves, and a walk over a list goes from item to item.
// A list of a world's 300,000 items would otherwise hold as many nodes beside them.
//
// It keeps what the edits rely on: an item stays where it is in memory, and every iterator to
// it stays valid, while it moves between lists (splice) or waits in an edit's holder. Elements
// are handles (CItemHandle) that act as the owning pointers they stand for: `->`, `*` and
// get(); ownership moves only through push_back, insert, Take and erase.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "model/Item.h"

template <class T>
class CItemHandle {
 public:
  explicit CItemHandle(T* item) : item_(item) {}
  T* get() const { return item_; }
  T* operator->() const { return item_; }
  T& operator*() const { return *item_; }
  explicit operator bool() const { return item_ != nullptr; }
  friend bool operator==(const CItemHandle& a, const CItemHandle& b) { return a.item_ == b.item_; }

 private:
  T* item_;
};

template <class T>
class ItemList {
  template <bool Mutable>
  class Iterator {
   public:
    using iterator_category = std::bidirectional_iterator_tag;
    using value_type = CItemHandle<T>;
    using difference_type = std::ptrdiff_t;
    using reference = CItemHandle<T>;
    struct pointer {
      CItemHandle<T> handle;
      const CItemHandle<T>* operator->() const { return &handle; }
    };

    Iterator() = default;
    // Any iterator converts to a const one.
    template <bool Other, class = std::enable_if_t<Other && !Mutable>>
    Iterator(const Iterator<Other>& other) : at_(other.at_) {}

    reference operator*() const { return CItemHandle<T>(ItemList::ItemAt(at_)); }
    pointer operator->() const { return {**this}; }
    Iterator& operator++() {
      at_ = at_->next;
      return *this;
    }
    Iterator operator++(int) {
      Iterator was = *this;
      at_ = at_->next;
      return was;
    }
    Iterator& operator--() {
      at_ = at_->prev;
      return *this;
    }
    Iterator operator--(int) {
      Iterator was = *this;
      at_ = at_->prev;
      return was;
    }
    friend bool operator==(const Iterator& a, const Iterator& b) { return a.at_ == b.at_; }

   private:
    friend class ItemList;
    template <bool>
    friend class Iterator;
    explicit Iterator(SItemLinks* at) : at_(at) {}
    SItemLinks* at_ = nullptr;
  };

 public:
  using iterator = Iterator<true>;
  using const_iterator = Iterator<false>;
  using value_type = CItemHandle<T>;
  using size_type = size_t;

  ItemList() { head_.prev = head_.next = &head_; }
  ~ItemList() { clear(); }
  ItemList(const ItemList&) = delete;
  ItemList& operator=(const ItemList&) = delete;
  ItemList(ItemList&& other) noexcept : ItemList() { TakeAllFrom(other); }
  ItemList& operator=(ItemList&& other) noexcept {
    if (this != &other) {
      clear();
      TakeAllFrom(other);
    }
    return *this;
  }

  iterator begin() { return iterator(head_.next); }
  iterator end() { return iterator(&head_); }
  const_iterator begin() const { return const_iterator(head_.next); }
  const_iterator end() const { return const_iterator(const_cast<SItemLinks*>(&head_)); }
  const_iterator cbegin() const { return begin(); }
  const_iterator cend() const { return end(); }

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  CItemHandle<T> front() const { return *begin(); }
  CItemHandle<T> back() const { return *std::prev(end()); }

  // Takes the item over at the end; gives it back as a handle.
  CItemHandle<T> push_back(std::unique_ptr<T> item) { return *insert(end(), std::move(item)); }
  CItemHandle<T> emplace_back(std::unique_ptr<T> item) { return push_back(std::move(item)); }
  CItemHandle<T> push_front(std::unique_ptr<T> item) { return *insert(begin(), std::move(item)); }

  // Takes the item over before `before`.
  iterator insert(const_iterator before, std::unique_ptr<T> item) {
    SItemLinks* links = LinksOf(item.release());
    Link(before.at_, links);
    ++size_;
    return iterator(links);
  }

  // Takes the item out of the list, giving up its ownership: the item's links are cleared.
  std::unique_ptr<T> Take(const_iterator at) {
    SItemLinks* links = at.at_;
    Unlink(links);
    --size_;
    return std::unique_ptr<T>(ItemAt(links));
  }

  // Destroys the item; gives the place after it.
  iterator erase(const_iterator at) {
    iterator next(at.at_->next);
    Take(at);
    return next;
  }
  void pop_back() { erase(std::prev(end())); }
  void pop_front() { erase(begin()); }

  void clear() {
    while (!empty()) pop_back();
  }

  // Moves the item at `at` of `from` (this list or another) to before `before`.
  void splice(const_iterator before, ItemList& from, const_iterator at) {
    if (before.at_ == at.at_) return;
    SItemLinks* links = at.at_;
    Unlink(links);
    --from.size_;
    Link(before.at_, links);
    ++size_;
  }
  void splice(const_iterator before, ItemList&& from, const_iterator at) { splice(before, from, at); }

  // Orders the items by `less` of their handles, keeping the order of equals.
  template <class Less>
  void sort(Less less) {
    std::vector<SItemLinks*> order;
    order.reserve(size_);
    for (SItemLinks* at = head_.next; at != &head_; at = at->next) order.push_back(at);
    std::stable_sort(order.begin(), order.end(), [&less](SItemLinks* a, SItemLinks* b) {
      return less(CItemHandle<T>(ItemAt(a)), CItemHandle<T>(ItemAt(b)));
    });
    head_.prev = head_.next = &head_;
    for (SItemLinks* links : order) Link(&head_, links);
  }

 private:
  static T* ItemAt(SItemLinks* links) { return static_cast<T*>(static_cast<CMUDitem*>(links)); }
  static SItemLinks* LinksOf(T* item) { return static_cast<SItemLinks*>(static_cast<CMUDitem*>(item)); }

  static void Link(SItemLinks* before, SItemLinks* links) {
    links->next = before;
    links->prev = before->prev;
    before->prev->next = links;
    before->prev = links;
  }
  static void Unlink(SItemLinks* links) {
    links->prev->next = links->next;
    links->next->prev = links->prev;
    links->prev = links->next = nullptr;
  }

  void TakeAllFrom(ItemList& other) {
    if (other.empty()) return;
    head_.next = other.head_.next;
    head_.prev = other.head_.prev;
    head_.next->prev = &head_;
    head_.prev->next = &head_;
    size_ = other.size_;
    other.head_.prev = other.head_.next = &other.head_;
    other.size_ = 0;
  }

  SItemLinks head_;
  size_t size_ = 0;
};
