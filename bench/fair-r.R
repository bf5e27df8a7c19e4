# Books per second of processor time of R's `implied` package on the books
# of bench/batch-fair.sh, the package's source loaded from a folder (it need
# not be installed). Books are grouped by their number of outcomes, one matrix
# each, as the package takes them, and only the calls of
# implied_probabilities() are timed, not the reading. The package refuses a
# whole matrix when any of its books has inverse prices summing below 1, so
# those books are left out and counted, with any it stops on (below).
#   Rscript bench/fair-r.R SOURCE_FOLDER BOOKS.jsonl METHOD [MOST_BOOKS]
# prints: books timed, books left out, processor seconds, books per second;
# or "none" and why, for a method the package does not have.
args <- commandArgs(trailingOnly = TRUE)
if (length(args) < 3) stop("usage: fair-r.R SOURCE_FOLDER BOOKS.jsonl METHOD [MOST_BOOKS]")
source_folder <- args[1]
books_file <- args[2]
method <- args[3]
most_books <- if (length(args) >= 4) as.integer(args[4]) else -1L # -1: all

for (file in list.files(source_folder, pattern = "\\.R$", full.names = TRUE)) source(file)
known <- c("basic", "shin", "bb", "wpo", "or", "power", "additive", "jsd")
if (!(method %in% known)) {
  cat("none", "not a method of the package\n")
  quit(status = 0)
}

# ["basic","8.128","4.342"] -> c(8.128, 4.342)
lines <- readLines(books_file, n = most_books)
prices <- lapply(strsplit(gsub('[]["]', "", lines), ",", fixed = TRUE),
                 function(fields) as.numeric(fields[-1]))
usable <- vapply(prices, function(p) sum(1 / p) >= 1, logical(1))
prices <- prices[usable]
sizes <- lengths(prices)
groups <- lapply(split(prices, sizes), function(books) do.call(rbind, books))

# The processor seconds of one call, or NA where the package stops with an error.
timed_call <- function(odds) {
  started <- proc.time()
  ok <- tryCatch({
    suppressWarnings(implied_probabilities(odds, method = method))
    TRUE
  }, error = function(e) FALSE)
  spent <- proc.time() - started
  if (ok) spent[["user.self"]] + spent[["sys.self"]] else NA
}

# A matrix the package stops on (shin with two outcomes divides by n - 2;
# jsd's inner solve fails on some books) is taken again book by book, and
# the books it still stops on are left out and counted.
seconds <- 0
timed <- 0
for (odds in groups) {
  spent <- timed_call(odds)
  if (!is.na(spent)) {
    seconds <- seconds + spent
    timed <- timed + nrow(odds)
    next
  }
  for (row in seq_len(nrow(odds))) {
    spent <- timed_call(odds[row, , drop = FALSE])
    if (!is.na(spent)) {
      seconds <- seconds + spent
      timed <- timed + 1
    }
  }
}
cat(timed, length(lines) - timed, sprintf("%.3f", seconds),
    if (seconds > 0) sprintf("%.0f", timed / seconds) else "NA", "\n")
