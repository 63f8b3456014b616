/*
 * Follows one surface through borrowing, copying, moving, owning and resizing, using a plain
 * vector as the lent memory to see which operations write into it.
 */
#include "engine/render/Surface.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace Engine::Render {
namespace {

TEST(Surface, BorrowedPixelsAreDrawnInPlaceAndCopiesOwnTheirs) {
  std::vector<uint32_t> window(4 * 3, 0xFF000000u);
  Surface frame;
  frame.Borrow(window.data(), 4, 3);
  ASSERT_TRUE(frame.Borrowed());
  EXPECT_EQ(frame.Pixel(1, 1), 0xFF000000u) << "borrowing leaves the pixels as they are";
  frame.SetPixel(2, 1, 0xFF112233u);
  // Pixels are stored row by row, so (2, 1) in a width of 4 is index 6.
  EXPECT_EQ(window[1 * 4 + 2], 0xFF112233u);

  Surface copy = frame;
  EXPECT_FALSE(copy.Borrowed());
  copy.SetPixel(2, 1, 0xFFFFFFFFu);
  EXPECT_EQ(window[1 * 4 + 2], 0xFF112233u) << "a copy draws into pixels of its own";
  copy = frame;
  EXPECT_EQ(copy.Pixel(2, 1), 0xFF112233u);

  // Unlike a copy, a move hands over the borrowed pointer itself and leaves the source empty.
  Surface moved = std::move(frame);
  EXPECT_TRUE(moved.Borrowed());
  EXPECT_EQ(moved.Data(), window.data());
  EXPECT_TRUE(frame.Empty());

  moved.Own();
  EXPECT_FALSE(moved.Borrowed());
  // Wipes the lent memory, so the next read can succeed only from the surface's own pixels.
  window.assign(window.size(), 0);
  EXPECT_EQ(moved.Pixel(2, 1), 0xFF112233u) << "owned pixels outlive the borrowed ones";

  moved.Borrow(window.data(), 4, 3);
  moved.Resize(2, 2, 0xFF00FF00u);
  EXPECT_FALSE(moved.Borrowed());
  EXPECT_EQ(moved.Pixel(1, 1), 0xFF00FF00u);
  EXPECT_EQ(window[0], 0u) << "resizing leaves the lent pixels alone";
  moved.Fill(0xFF0000FFu);
  EXPECT_TRUE(moved.IsOpaque());
  EXPECT_EQ(window[0], 0u);
}

}  // namespace
}  // namespace Engine::Render
