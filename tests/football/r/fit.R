# The Poisson and Dixon-Coles fits of a season by R alone, the independent
# check of kestrane's fits: Poisson by glm on the stacked home and away rows,
# Dixon-Coles by optim (BFGS) on the likelihood written out below, started
# from glm's answer with rho 0. Weights are exp(-xi * days before the last match).
#   Rscript fit.R RESULTS.csv poisson|dixon-coles XI
# prints "log_likelihood X", "rho X", "home_advantage X", then "fitted i lambda mu" for each match.
args <- commandArgs(trailingOnly = TRUE)
results <- read.csv(args[1], stringsAsFactors = FALSE)
model <- args[2]
xi <- as.numeric(args[3])

days <- as.numeric(as.Date(results$Date))
weight <- exp(-xi * (max(days) - days))
teams <- unique(c(rbind(results$home, results$visitor)))
n <- nrow(results)
stacked <- data.frame(
  goals = c(results$hgoal, results$vgoal),
  home = c(rep(1, n), rep(0, n)),
  attack = factor(c(results$home, results$visitor), levels = teams),
  defence = factor(c(results$visitor, results$home), levels = teams),
  weight = c(weight, weight)
)
fit <- glm(goals ~ home + attack + defence, family = poisson, data = stacked, weights = weight,
           control = glm.control(epsilon = 1e-14, maxit = 100))
options(digits = 17)
lambda <- fitted(fit)[1:n]
mu <- fitted(fit)[(n + 1):(2 * n)]
rho <- 0
home_advantage <- coef(fit)[["home"]]
loglik <- as.numeric(logLik(fit))

if (model == "dixon-coles") {
  X <- model.matrix(fit)
  x <- results$hgoal
  y <- results$vgoal
  tau <- function(lambda, mu, rho) {
    ifelse(x == 0 & y == 0, 1 - lambda * mu * rho,
    ifelse(x == 0 & y == 1, 1 + lambda * rho,
    ifelse(x == 1 & y == 0, 1 + mu * rho,
    ifelse(x == 1 & y == 1, 1 - rho, 1))))
  }
  negative <- function(par) {
    eta <- X %*% par[-length(par)]
    l <- exp(eta[1:n])
    m <- exp(eta[(n + 1):(2 * n)])
    rho <- par[length(par)]
    t <- tau(l, m, rho)
    # A distribution only while every tau of every match is at least 0.
    if (any(t <= 0) || any(rho < pmax(-1 / l, -1 / m)) || any(rho > pmin(1 / (l * m), 1))) return(1e300)
    -sum(weight * (log(t) + dpois(x, l, log = TRUE) + dpois(y, m, log = TRUE)))
  }
  best <- optim(c(coef(fit), 0), negative, method = "BFGS",
                control = list(maxit = 10000, reltol = 1e-15))
  eta <- X %*% best$par[-length(best$par)]
  lambda <- exp(eta[1:n])
  mu <- exp(eta[(n + 1):(2 * n)])
  rho <- best$par[length(best$par)]
  home_advantage <- best$par[[2]]
  loglik <- -best$value
}

cat("log_likelihood", format(loglik, digits = 17), "\n")
cat("rho", format(rho, digits = 17), "\n")
cat("home_advantage", format(home_advantage, digits = 17), "\n")
for (i in 1:n) cat("fitted", i, format(lambda[i], digits = 17), format(mu[i], digits = 17), "\n")
