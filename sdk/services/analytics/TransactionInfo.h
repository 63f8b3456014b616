#pragma once

#include <optional>
#include <string>

namespace Qavix::Metrics::Analytics {

struct TransactionInfo {
  TransactionInfo() = default;
  TransactionInfo(std::optional<std::string> transactionId, std::optional<std::string> receiptData,
                  std::optional<std::string> receiptSignature, std::optional<std::string> productId = std::nullopt)
      : TransactionId(std::move(transactionId)),
        ReceiptData(std::move(receiptData)),
        ReceiptSignature(std::move(receiptSignature)),
        ProductId(std::move(productId)) {}

  std::optional<std::string> TransactionId;
  std::optional<std::string> ReceiptData;
  std::optional<std::string> ReceiptSignature;
  std::optional<std::string> ProductId;
};

}  // namespace Qavix::Metrics::Analytics
