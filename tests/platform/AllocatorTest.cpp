// Every program allocates through mimalloc, whether it asks with new, malloc or a container,
// and whatever library it links.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#ifdef TARNWICK_MIMALLOC
#include <mimalloc.h>
#endif

TEST(AllocatorTest, TheProcessHeapIsMimalloc) {
#ifndef TARNWICK_MIMALLOC
  GTEST_SKIP() << "built with the C library's allocator";
#else
  auto object = std::make_unique<int>(7);
  void* block = std::malloc(1 << 20);
  std::string text(1000, 'x');
  EXPECT_TRUE(mi_is_in_heap_region(object.get()));
  EXPECT_TRUE(mi_is_in_heap_region(block));
  EXPECT_TRUE(mi_is_in_heap_region(text.data()));
  std::free(block);
#endif
}
