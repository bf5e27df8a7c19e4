"""The Kestrane betting calculator as a Python library.

Every function gives the figures of ``kestrane-calc`` to the bit: it runs the
same code, not a copy. Prices may be EU odds (``1.45``), UK odds (``"4/6"``)
or US odds (``"+200"``, ``"-150"``) wherever the command line takes them;
money is in whole cents and comes back as exact decimal texts.

One record gives a dict and raises :class:`Error` when it is refused; many
records (any argument a list, a numpy array or a pandas column) give one
column a result (numbers in float64 arrays, texts in lists) and an
``error`` column that holds each refused record's message, the others
going on.

>>> import kestrane
>>> kestrane.convert("4/6")
{'eu': '1.67', 'uk': '2/3', 'us': '-150', 'warning': None}
>>> kestrane.kelly(probability=60, bankroll=1000, odds=2.0)
{'fraction': 0.2, 'stake': '200.00'}
>>> kestrane.kelly(probability=101, bankroll=1000, odds=2.0)
Traceback (most recent call last):
    ...
kestrane.Error: the probability "101" is not a per cent from 0 to 100
"""

import itertools

import numpy

from kestrane import _kestrane
from kestrane._kestrane import Error

# Shown as kestrane.Error, where users catch it.
Error.__module__ = "kestrane"

__all__ = ["Error", "FairResult", "METHODS", "fair", "convert", "formats", "stakes", "kelly", "settle", "lay",
           "hedge", "markets", "from_odds", "run", "commands"]

#: The margin methods of :func:`fair`, as the command line names them.
METHODS = tuple(_kestrane.method_names.split(", "))


class FairResult:
    """What :func:`fair` gives: for a table of n books of k outcomes,
    ``probabilities`` and ``fair_odds`` (n x k, NaN in the cells a book does
    not use), ``margin`` and ``parameter`` (n each, NaN where a book has
    none) and ``error`` (n messages, None for a book that has its
    probabilities). For one book, the same for that book alone.
    """

    __slots__ = ("probabilities", "fair_odds", "margin", "parameter", "error")

    def __init__(self, probabilities, fair_odds, margin, parameter, error):
        self.probabilities = probabilities
        self.fair_odds = fair_odds
        self.margin = margin
        self.parameter = parameter
        self.error = error

    def __getitem__(self, name):
        if name not in self.__slots__:
            raise KeyError(name)
        return getattr(self, name)

    def keys(self):
        return list(self.__slots__)

    def __repr__(self):
        members = ", ".join(f"{name}={getattr(self, name)!r}" for name in self.__slots__)
        return f"FairResult({members})"


def fair(prices, method="basic", threads=1):
    """The books' fair probabilities and odds with the bookmaker's margin
    taken out by ``method`` (one of :data:`METHODS`).

    ``prices`` is one book (a sequence of 2 to 30 EU prices, each above 1) or
    a table of books, one a row (an n x k array); a ragged table has NaN in
    the cells after a book's last price. The whole table is worked in one
    call, without the interpreter, split over ``threads`` threads (0 for one
    a processor; one by default, as a Dask worker or a pool of one-thread
    processes wants); every count gives the same figures.

    One book:

    >>> book = kestrane.fair([4.20, 3.70, 1.95], method="shin")
    >>> book.probabilities.tolist()
    [0.23157195890888915, 0.26357449628316393, 0.5048535448079469]
    >>> float(book.parameter)  # Shin's z
    0.010608058155023636

    Many books, one refused by the method and one that is no book:

    >>> nan = float("nan")
    >>> books = kestrane.fair([[1.90, 1.90, nan], [1.1494252873563218, 5, 10], [1.5, 0.5, nan]], method="additive")
    >>> books.probabilities[0].tolist()
    [0.5, 0.5, nan]
    >>> books.margin.tolist()
    [0.052631578947368474, 0.17000000000000007, nan]
    >>> books.error
    [None, None, 'price 2 "0.5" is not above 1']

    One book that the method refuses raises its message:

    >>> kestrane.fair([1.1494252873563218, 5, 10, 20, 50, 100], method="additive")
    Traceback (most recent call last):
        ...
    kestrane.Error: outcome 5 would get a probability of 0 or below
    """
    table = numpy.asarray(prices, dtype=numpy.float64)
    single = table.ndim == 1
    result = _kestrane.fair(table.reshape(1, -1) if single else table, method, threads)
    if not single:
        return FairResult(**result)
    if result["error"][0] is not None:
        raise Error(result["error"][0])
    return FairResult(result["probabilities"][0], result["fair_odds"][0], result["margin"][0],
                      result["parameter"][0], None)


def run(command, *fields):
    """Any command of ``kestrane-calc``, its fields in the order a batch line
    gives them (trailing ones left out take their start texts), each one
    value or one a record. See :func:`commands` for the names and
    ``kestrane-calc help COMMAND`` for the fields.

    >>> kestrane.run("entry", "-150")
    {'value': 1.6666666666666667, 'warning': None}
    >>> kestrane.run("entry", ["4/6", "+200", "1/0"])["value"].tolist()
    [1.6666666666666667, 3.0, 0.0]
    """
    return _kestrane.run(command, list(fields))


def commands():
    """The commands :func:`run` takes, each with its field names.

    >>> kestrane.commands()["kelly"]
    ['probability', 'bankroll', 'fraction', 'odds']
    """
    return {name: _kestrane.field_names(name) for name in _kestrane.command_names()}


def _numbered(values, most):
    """A list of prices or legs as that many fields: one record's items (a
    sequence of texts or numbers) or one column each of many records' (a
    table, one record a row, or a list of lists, ragged ones padded with
    empty fields)."""
    if isinstance(values, str):
        return [values]
    table = numpy.asarray(values, dtype=object) if not hasattr(values, "ndim") else values
    if getattr(table, "ndim", 1) == 2:
        return [table[:, j] for j in range(table.shape[1])][:most]
    items = list(values)
    if items and all(isinstance(item, (list, tuple, numpy.ndarray)) for item in items):
        return [list(column) for column in itertools.zip_longest(*items, fillvalue="")][:most]
    return items


def convert(odds):
    """A price in EU, UK and US odds as the Odds Converter shows them.

    >>> kestrane.convert("+200")
    {'eu': '3', 'uk': '2/1', 'us': '+200', 'warning': None}
    >>> kestrane.convert(["4/6", "1.45", "0/5"])["uk"]
    ['2/3', '9/20', '0/1']
    """
    return _kestrane.run("convert", [odds])


def formats(odds, source=None):
    """A price in every format: EU (the exact double), UK and US, Hong Kong,
    Malay, Indonesian, the implied probability in per cent and the nearest
    fraction bookmakers quote. ``source`` names the format the prices are in
    when it is not EU, UK or US: ``"hk"``, ``"malay"``, ``"indo"`` or ``"implied"``.

    >>> kestrane.formats("4/6")  # doctest: +NORMALIZE_WHITESPACE
    {'eu': 1.6666666666666667, 'uk': '2/3', 'us': '-150', 'hk': 0.6666666666666667, 'malay': 0.6666666666666667,
     'indo': -1.4999999999999998, 'implied': 60.0, 'quoted': '4/6', 'warning': None}
    >>> kestrane.formats("-0.8", source="malay")["eu"]
    2.25
    """
    return _kestrane.run("formats", [odds, source or ""])


def stakes(odds, total, rounding="0.01"):
    """A total (in whole cents) split over a book's 2 to 30 outcomes so that
    every outcome returns the same, each stake a whole multiple of
    ``rounding``; for many books, ``odds`` is a table, one book a row.

    >>> kestrane.stakes([2.5, 3.4, 3.0], total=100)
    {'stakes': ['38.93', '28.63', '32.44'], 'returns': ['97.33', '97.34', '97.32'], 'staked': '100.00', 'min_profit': '-2.68', 'max_profit': '-2.66'}
    """
    return _kestrane.run("stakes", [total, rounding] + _numbered(odds, 30))


def kelly(probability, bankroll, odds, fraction=1):
    """The Kelly stake at your own chance of winning (per cent) and EU, UK or
    US ``odds``, scaled by ``fraction`` (0.5 for half Kelly). The
    ``fraction`` of the bankroll is a number, the stake a text in cents.

    >>> kestrane.kelly(probability=25, bankroll=100, odds="4/1")
    {'fraction': 0.0625, 'stake': '6.25'}
    >>> kestrane.kelly(probability=[60, 50], bankroll=1000, odds=2.0, fraction=0.5)["stake"]
    ['100.00', '0.00']
    """
    return _kestrane.run("kelly", [probability, bankroll, fraction, odds])


def settle(bet, stake, legs, terms="", runners="", handicap=False, rounding="down"):
    """What a slip pays, settled exactly and rounded once to the cent: the
    number of lines and, as exact decimal texts, the total stake, the
    returns, the most it could have returned and the profit. Each leg is a
    text: its price, then won, placed, lost, void or open, then any of pos=P,
    dh=N, r4=D and terms=F:P. ``terms`` is the each-way terms (``"1/5:3"``),
    or ``"auto"`` with ``runners`` (and ``handicap``). For many slips, ``bet``
    is a list and ``legs`` a list of lists.

    >>> kestrane.settle("trixie", stake=10, legs=["5/1 won", "5/1 won", "5/1 won"])
    {'lines': 4.0, 'stake': '40', 'returns': '3240', 'max_returns': '3240', 'profit': '3200'}
    >>> kestrane.settle("singles", stake=5, legs=["9/2 placed pos=2"], terms="1/5:3")["returns"]
    '9.5'
    """
    legs = _numbered(legs, 14)
    legs += [""] * (14 - len(legs))
    return _kestrane.run("settle", [bet, stake, terms] + legs + [runners, "yes" if handicap else "", rounding])


def lay(back_stake, back_odds, lay_odds, commission=0, kind="qualifying"):
    """The lay stake on an exchange against a back bet, each the best whole
    cent: ``kind`` is ``"qualifying"``, ``"snr"`` (a free bet, stake not
    returned) or ``"sr"`` (stake returned); ``commission`` in per cent.

    >>> kestrane.lay(back_stake=10, back_odds=5.0, lay_odds=5.0, kind="snr")
    {'lay_stake': '8.00', 'liability': '32.00', 'if_back_wins': '8.00', 'if_lay_wins': '8.00', 'kept': '80.00'}
    """
    return _kestrane.run("lay", [back_stake, back_odds, lay_odds, commission, kind])


def hedge(stake, odds, current, side="back", commission=0, where="bookmaker"):
    """The bet the other way that locks in the same net whatever happens:
    for an open back bet (``side="back"``, hedged by a lay) or an open lay;
    ``where`` is ``"bookmaker"`` or ``"exchange"`` (both bets there).

    >>> kestrane.hedge(stake=10, odds=5.0, current=2.5)
    {'stake': '20.00', 'liability': '30.00', 'if_wins': '10.00', 'if_loses': '10.00'}
    """
    return _kestrane.run("hedge", [side, stake, odds, current, commission, where])


def _columns(*values):
    """The values as float64 columns of one length, or None when every one is a single number."""
    if all(numpy.ndim(value) == 0 for value in values):
        return None
    return [numpy.ascontiguousarray(column, dtype=numpy.float64)
            for column in numpy.broadcast_arrays(*[numpy.asarray(value, dtype=numpy.float64).ravel()
                                                   if numpy.ndim(value) else value for value in values])]


def markets(home_goals, away_goals, rho=0.0):
    """Every market of a match from the Dixon-Coles score grid of its
    expected goals (``rho`` 0 is the plain Poisson model): each yes/no market
    its probability and fair odds; ``totals``, ``asian``, ``home_totals`` and
    ``away_totals`` their lines in quarter steps, each side with its five
    outcomes (won, half won, push, half lost, lost) and fair odds;
    ``margins``, the winning margins; ``grid``, the exact scores (home
    goals by row). Given columns of expected goals, the yes/no markets'
    probabilities a column each, and the error column.

    >>> match = kestrane.markets(1.5, 1.2, rho=-0.1)
    >>> match["home"]
    {'probability': 0.4293681808736786, 'fair_odds': 2.329003509214864}
    >>> over = match["totals"][8]["over"]  # over 2.5 goals
    >>> over["line"], over["won"], over["fair_odds"]
    (2.5, 0.5063755089265378, 1.9748190470741636)
    >>> match["grid"].shape
    (20, 20)
    >>> kestrane.markets([1.5, 0.0], [1.2, 1.0])["error"]
    [None, 'home expected goals 0 must be above 0 and at most 20']
    """
    columns = _columns(home_goals, away_goals, rho)
    if columns is None:
        return _kestrane.markets(float(home_goals), float(away_goals), float(rho))
    return _kestrane.markets_table(*columns)


def _quarters(line):
    quarters = round(float(line) * 4)
    if quarters != float(line) * 4:
        raise Error(f"the totals line {line} is not in quarter goals")
    return quarters


def from_odds(home, draw, away, method="basic", rho=0.0, total=None):
    """The expected goals whose score grid gives a 1X2 book's fair
    probabilities, the margin taken out by ``method``: with the book alone
    both solved exactly for the fixed ``rho``; with ``total``, a totals line
    and its prices ``(line, over, under)``, rho solved too by least squares.
    Also the targets, the model's figures for them and the largest miss.
    Given columns of prices (over and under NaN where a match has no totals
    line), each member a column, and the error column.

    >>> goals = kestrane.from_odds(2.10, 3.40, 3.60)
    >>> goals["home_goals"], goals["away_goals"], goals["largest_miss"] < 1e-14
    (1.316133572908864, 0.9339166629963587, True)
    >>> kestrane.from_odds(2.10, 3.40, 3.60, total=(2.5, 1.95, 1.95))["rho"]
    -0.11375489004552897
    >>> kestrane.from_odds([2.10, 1.0], 3.40, 3.60)["error"]
    [None, 'the home price "1.0" is not above 1']
    """
    line, over, under = total if total is not None else (2.5, numpy.nan, numpy.nan)
    quarters = _quarters(line)
    columns = _columns(home, draw, away, rho, over, under)
    if columns is None:
        return _kestrane.from_odds(float(home), float(draw), float(away), method, float(rho), quarters,
                                   float(over), float(under))
    home, draw, away, rho, over, under = columns
    return _kestrane.from_odds_table(home, draw, away, method, rho, quarters, over, under)
