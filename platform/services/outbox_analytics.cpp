/*
 * Moves reports from a file to the collector, with the file as the queue. Sending appends a line
 * and touches no network; polling does the delivery. A poll handles the replies first, then sits
 * out a running post or a retry delay, and otherwise posts the next lines from the front of the
 * file. When a post succeeds, exactly the bytes it covered are cut from the front.
 */
#include "platform/services/outbox_analytics.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/files/fs.h"
#include "engine/net/http_reply.h"

namespace wy::services {

OutboxAnalytics::OutboxAnalytics(Network& network, OutboxAnalyticsOptions options)
    : network_(network), options_(std::move(options)) {
    // A line cut short by a crash would join the next one; end it so it stands alone.
    auto outbox = files::read_file(outbox_path());
    if (outbox && !outbox->empty() && outbox->back() != '\n')
        std::ofstream(outbox_path(), std::ios::app) << '\n';
}

std::string OutboxAnalytics::outbox_path() const {
    return options_.save_dir + "/" + analytics_outbox_file;
}

void OutboxAnalytics::send(const std::string& name, const std::string& params) {
    // Opened anew per report, so no handle is left on the old file when batch_done replaces it.
    std::ofstream out(outbox_path(), std::ios::binary | std::ios::app);
    out << analytics_line(name, params) << '\n';
    // Flushing here makes a failed write show now, while it can still be logged.
    if (!out.flush()) write_log(options_.log, "analytics: can't write the outbox");
}

void OutboxAnalytics::start_batch() {
    auto outbox = files::read_file(outbox_path());
    if (!outbox || outbox->empty()) return;
    // Whole lines only; a line that is no JSON (a damaged file) is dropped with its batch.
    std::string body;
    // Counts outbox bytes, dropped lines included, so it can exceed the body's size. For "{}",
    // "oops" and "{}", each ended by a newline, taken is 3 + 5 + 3 = 11 while the body has 6
    // bytes.
    std::size_t taken = 0;
    int lines = 0;
    while (taken < outbox->size() && lines < options_.batch_lines) {
        std::size_t end = outbox->find('\n', taken);
        // A last line without its newline stays in the outbox for a later batch.
        if (end == std::string::npos) break;
        std::string line = outbox->substr(taken, end - taken);
        taken = end + 1;
        if (!nlohmann::json::accept(line)) continue;
        body += line + "\n";
        ++lines;
    }
    if (taken == 0) return;
    batch_bytes_ = taken;
    // With nothing worth posting, the bad lines are cut as if delivered; otherwise they would
    // block the front of the outbox for good.
    if (body.empty()) {
        batch_done(true);
        return;
    }
    request_ = network_.http_post(options_.url, body, "application/x-ndjson", 64 << 10);
}

void OutboxAnalytics::batch_done(bool delivered) {
    request_ = -1;
    // The outbox is left as it is, so the next batch starts with the same lines.
    if (!delivered) {
        wait_ = options_.retry_polls;
        return;
    }
    // Reports sent meanwhile were appended behind the batch: keep them.
    auto outbox = files::read_file(outbox_path());
    // With an 11-byte batch and 20 bytes appended since, the last 20 remain. The size check keeps
    // substr from throwing if the file has become shorter than the batch.
    std::string rest = outbox && outbox->size() >= batch_bytes_ ? outbox->substr(batch_bytes_) : "";
    if (!files::write_file_atomic(outbox_path(), rest))
        write_log(options_.log, "analytics: can't shorten the outbox");
    batch_bytes_ = 0;
}

void OutboxAnalytics::poll() {
    for (const AsyncEvent& e : network_.take_events()) {
        if (request_ < 0 || e.data.value("id", -1) != request_) continue;
        int status = e.data.value("status", http_failed);
        if (status == http_in_progress) continue;
        if (status != http_done)
            write_log(options_.log, "analytics: the collector did not take a batch: " +
                                        e.data.value("error", std::string()));
        batch_done(status == http_done);
    }
    if (request_ >= 0) return;
    // The poll that sees the failure already counts down once: with retry_polls at 150 it leaves
    // 149, and the 150th poll after it posts again. After a success wait_ is 0, so the next batch
    // starts in the same poll.
    if (wait_ > 0) {
        --wait_;
        return;
    }
    start_batch();
}

}  // namespace wy::services
