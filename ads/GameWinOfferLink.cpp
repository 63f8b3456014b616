/*
 * Passes the board's question on to the shared WinOfferManager.
 */
#include "ads/GameWinOfferLink.h"

#include "ads/WinOfferManager.h"

bool GameWinOfferLink::ShouldShowWinOffer() {
  return WinOfferManager::Instance().ShouldShowWinOffer();
}
