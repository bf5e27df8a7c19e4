"""Result columns added to a pandas DataFrame from its own named columns,
so that every row keeps its match's data beside the figures.

>>> import pandas, kestrane.pandas
>>> frame = pandas.DataFrame({"HomeTeam": ["Arsenal", "Leeds"], "PSCH": [1.9, 2.5], "PSCD": [3.6, 3.4],
...                           "PSCA": [4.4, 3.0]})
>>> kestrane.pandas.add_fair(frame, ["PSCH", "PSCD", "PSCA"], method="shin", prefix="fair_")
>>> frame.columns.tolist()
['HomeTeam', 'PSCH', 'PSCD', 'PSCA', 'fair_PSCH', 'fair_PSCD', 'fair_PSCA', 'fair_margin', 'fair_parameter', 'fair_error']
>>> frame["fair_PSCH"].tolist()
[0.5144480852882592, 0.3904583147162186]
"""

import numpy

import kestrane

__all__ = ["add_fair", "with_fair", "add_results"]


def add_fair(frame, columns, method="basic", prefix="fair_", odds=False, threads=1):
    """Adds to ``frame``, in place, the fair probability of each outcome
    whose EU prices are in ``columns`` (one book a row; a row's missing
    prices after its last one are unused outcomes), named ``prefix`` and the
    price column's name, then ``prefix + "margin"``, ``prefix + "parameter"``
    and ``prefix + "error"`` (the message of a row that got no
    probabilities, else None). With ``odds=True``, the fair odds follow in
    columns named ``prefix + "odds_"`` and the price column's name. The
    whole frame is worked in one call, on ``threads`` threads as
    :func:`kestrane.fair` takes them.

    >>> frame = pandas.DataFrame({"B365H": [2.1, 1.2], "B365A": [1.8, 0.9]})
    >>> kestrane.pandas.add_fair(frame, ["B365H", "B365A"], odds=True)
    >>> frame.drop(columns=["B365H", "B365A"]).to_dict("list")  # doctest: +NORMALIZE_WHITESPACE
    {'fair_B365H': [0.4615384615384615, nan], 'fair_B365A': [0.5384615384615384, nan],
     'fair_odds_B365H': [2.1666666666666665, nan], 'fair_odds_B365A': [1.8571428571428572, nan],
     'fair_margin': [0.03174603174603171, nan], 'fair_parameter': [nan, nan],
     'fair_error': [None, 'price 2 "0.9" is not above 1']}
    """
    prices = frame[list(columns)].to_numpy(dtype=numpy.float64, na_value=numpy.nan)
    result = kestrane.fair(prices, method=method, threads=threads)
    for j, name in enumerate(columns):
        frame[f"{prefix}{name}"] = result.probabilities[:, j]
    if odds:
        for j, name in enumerate(columns):
            frame[f"{prefix}odds_{name}"] = result.fair_odds[:, j]
    frame[f"{prefix}margin"] = result.margin
    frame[f"{prefix}parameter"] = result.parameter
    frame[f"{prefix}error"] = result.error


def with_fair(frame, columns, method="basic", prefix="fair_", odds=False, threads=1):
    """A copy of ``frame`` with the columns of :func:`add_fair` added: the
    form Dask's ``map_partitions`` takes, which must leave its partition as
    it is.

    >>> frame = pandas.DataFrame({"H": [2.0], "A": [2.0]})
    >>> kestrane.pandas.with_fair(frame, ["H", "A"], prefix="p_").columns.tolist()
    ['H', 'A', 'p_H', 'p_A', 'p_margin', 'p_parameter', 'p_error']
    >>> frame.columns.tolist()
    ['H', 'A']
    """
    made = frame.copy()
    add_fair(made, columns, method=method, prefix=prefix, odds=odds, threads=threads)
    return made


def add_results(frame, function, prefix="", **fields):
    """Adds to ``frame``, in place, the result columns of any function of
    ``kestrane`` run on every row: each keyword names the function's
    argument and gives the frame's column that holds it (a name) or one value
    for every row (anything else, passed in a list of one to stand for a
    text that is also a column's name). The new columns are named ``prefix``
    and the result's member, ``error`` last.

    >>> frame = pandas.DataFrame({"my_chance": [60, 50, 101], "price": ["2.0", "2/1", "3.0"]})
    >>> kestrane.pandas.add_results(frame, kestrane.kelly, prefix="kelly_", probability="my_chance",
    ...                             odds="price", bankroll=[1000])
    >>> frame.to_dict("list")  # doctest: +NORMALIZE_WHITESPACE
    {'my_chance': [60, 50, 101], 'price': ['2.0', '2/1', '3.0'],
     'kelly_fraction': [0.2, 0.25, nan], 'kelly_stake': ['200.00', '250.00', None],
     'kelly_error': [None, None, 'the probability "101" is not a per cent from 0 to 100']}
    """
    arguments = {}
    for name, value in fields.items():
        if isinstance(value, str):
            arguments[name] = frame[value].to_numpy(dtype=object)
        elif isinstance(value, list) and len(value) == 1:
            arguments[name] = value[0]
        else:
            arguments[name] = value
    if not any(isinstance(value, numpy.ndarray) for value in arguments.values()):
        raise kestrane.Error("add_results needs at least one argument from a column of the frame")
    result = function(**arguments)
    error = result.pop("error")
    for member, values in result.items():
        frame[f"{prefix}{member}"] = values
    frame[f"{prefix}error"] = error
