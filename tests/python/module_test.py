"""What a caller of the module relies on beyond the figures (which
matches_cli.py compares): the shapes of the answers, the errors raised for
one record and the error column for many, and what kestrane.pandas adds.
"""

import math
import unittest

import numpy
import pandas

import kestrane
import kestrane.pandas

nan = float("nan")


class FairTables(unittest.TestCase):
    def test_ragged_books_keep_nan_past_their_last_price(self):
        result = kestrane.fair([[1.9, 1.9, nan], [2.5, 3.4, 3.0]], method="basic")
        self.assertEqual(result.probabilities.shape, (2, 3))
        self.assertTrue(math.isnan(result.probabilities[0, 2]) and math.isnan(result.fair_odds[0, 2]))
        self.assertEqual(result.error, [None, None])

    def test_rows_that_are_no_book_get_nan_and_the_message(self):
        cases = {
            "price 2 is empty": [1.9, nan, 2.0],
            "a book needs 2 to 30 prices, not 1": [1.9, nan, nan],
            'price 1 "1.0" is not above 1': [1.0, 2.0, 3.0],
            'price 3 "-2.5" is not above 1': [1.5, 2.0, -2.5],
            'price 2 "inf" does not read': [1.5, float("inf"), 2.0],
        }
        for message, book in cases.items():
            with self.subTest(message):
                result = kestrane.fair([book, [1.9, 1.9, nan]])
                self.assertTrue(result.error[0].startswith(message), result.error[0])
                self.assertTrue(numpy.isnan(result.probabilities[0]).all())
                self.assertTrue(math.isnan(result.margin[0]))
                self.assertEqual(result.error[1], None)
                self.assertEqual(result.probabilities[1, :2].tolist(), [0.5, 0.5])

    def test_more_than_thirty_prices_is_no_book(self):
        result = kestrane.fair(numpy.full((1, 31), 40.0))
        self.assertEqual(result.error, ["a book needs 2 to 30 prices, not 31"])

    def test_a_refused_book_keeps_its_margin(self):
        result = kestrane.fair([[1.1494252873563218, 5, 10, 20, 50, 100]], method="additive")
        self.assertEqual(result.error, ["outcome 5 would get a probability of 0 or below"])
        self.assertEqual(float(result.margin[0]), 0.25000000000000006)

    def test_any_layout_of_any_number_type_is_taken(self):
        plain = kestrane.fair(numpy.array([[2, 2, 4], [3, 3, 3]], dtype=numpy.float64), method="shin")
        for table in (numpy.array([[2, 2, 4], [3, 3, 3]]), numpy.asfortranarray([[2.0, 2, 4], [3, 3, 3]]),
                      numpy.array([[2.0, 9, 2, 4], [3, 9, 3, 3]])[:, [0, 2, 3]], [[2, 2, 4], [3, 3, 3]]):
            result = kestrane.fair(table, method="shin")
            self.assertTrue(numpy.array_equal(result.probabilities, plain.probabilities))
            self.assertTrue(numpy.array_equal(result.parameter, plain.parameter))

    def test_the_result_reads_as_a_dict_too(self):
        result = kestrane.fair([[1.9, 1.9]])
        self.assertEqual(sorted(dict(result)), ["error", "fair_odds", "margin", "parameter", "probabilities"])
        self.assertIs(result["margin"], result.margin)
        with self.assertRaises(KeyError):
            result["odds"]

    def test_no_books_give_empty_answers(self):
        result = kestrane.fair(numpy.empty((0, 3)))
        self.assertEqual(result.probabilities.shape, (0, 3))
        self.assertEqual(result.error, [])

    def test_one_book_gives_its_figures_or_raises(self):
        book = kestrane.fair([1.9, 1.9])
        self.assertEqual(book.fair_odds.tolist(), [2.0, 2.0])
        self.assertIsNone(book.error)
        with self.assertRaisesRegex(kestrane.Error, r'^price 2 "0.5" is not above 1$'):
            kestrane.fair([1.9, 0.5])

    def test_threads_give_the_figures_of_one(self):
        rng = numpy.random.default_rng(5)
        prices = 1 + 10 * rng.random((10007, 5))
        prices[rng.random((10007, 5)) < 0.1] = nan
        prices[::97, 1] = 0.5
        for method in ("shin", "goto"):
            one = kestrane.fair(prices, method=method)
            for threads in (2, 7, 0):
                with self.subTest(method=method, threads=threads):
                    many = kestrane.fair(prices, method=method, threads=threads)
                    for name in ("probabilities", "fair_odds", "margin", "parameter"):
                        self.assertTrue(numpy.array_equal(getattr(many, name), getattr(one, name), equal_nan=True))
                    self.assertEqual(many.error, one.error)

    def test_errors_of_the_call_itself(self):
        with self.assertRaisesRegex(kestrane.Error, r'^the method must be one of basic, additive, .*, not "Shin"$'):
            kestrane.fair([[2, 2]], method="Shin")
        with self.assertRaisesRegex(kestrane.Error, "not an array of 3 dimensions"):
            kestrane.fair(numpy.full((2, 2, 2), 2.0))
        self.assertTrue(issubclass(kestrane.Error, ValueError))


class Records(unittest.TestCase):
    def test_one_record_raises_the_command_lines_message(self):
        with self.assertRaisesRegex(kestrane.Error, r'^the back stake "10.001" is not an amount in whole cents$'):
            kestrane.lay(back_stake="10.001", back_odds=5, lay_odds=5)

    def test_many_records_keep_going_past_a_refused_one(self):
        result = kestrane.kelly(probability=[60, "x", 25], bankroll=[1000, 1000, 100], odds=[2.0, 2.0, "4/1"])
        self.assertEqual(result["stake"], ["200.00", None, "6.25"])
        self.assertTrue(math.isnan(result["fraction"][1]))
        self.assertEqual(result["error"][0], None)
        self.assertIn('"x"', result["error"][1])

    def test_columns_of_many_records_must_be_as_long_as_each_other(self):
        with self.assertRaisesRegex(kestrane.Error, "one value a record: 2 and 3 given"):
            kestrane.kelly(probability=[60, 50], bankroll=[1, 2, 3], odds=2.0)

    def test_numpy_and_pandas_columns_are_records(self):
        chances = pandas.Series([60.0, 50.0], index=[10, 20])
        result = kestrane.kelly(probability=chances, bankroll=numpy.array([1000, 1000]), odds=numpy.float64(2))
        self.assertEqual(result["stake"], ["200.00", "0.00"])

    def test_many_books_in_any_form_of_table(self):
        wanted = [["50.00", "50.00"], ["38.93", "28.63", "32.44"]]
        for books in ([[2.1, 2.1], [2.5, 3.4, 3.0]], [numpy.array([2.1, 2.1]), numpy.array([2.5, 3.4, 3.0])],
                      numpy.array([[2.1, 2.1, nan], [2.5, 3.4, 3.0]]), [["11/10", "+110"], ["3/2", "12/5", "2/1"]]):
            with self.subTest(books=books):
                self.assertEqual(kestrane.stakes(books, total=100)["stakes"], wanted)

    def test_many_slips_with_legs_of_their_own(self):
        result = kestrane.settle(["singles", "double"], stake=[10, 10], legs=[["2.0 won"], ["2.0 won", "3.0 won"]])
        self.assertEqual(result["returns"], ["20", None])
        self.assertEqual(result["error"][0], None)
        self.assertIsNotNone(result["error"][1])

    def test_odd_values_are_answered_or_refused_plainly(self):
        self.assertEqual(kestrane.convert(b"4/6")["uk"], "2/3")
        self.assertEqual(kestrane.convert(numpy.array("4/6"))["uk"], "2/3")
        self.assertEqual(kestrane.convert(None), {"warning": None})
        self.assertIn("invalid value", kestrane.convert("4\x00/6")["warning"])
        self.assertIn("invalid value", kestrane.convert("9" * 1_000_000)["warning"])
        for value in ("\ud800", ["4/6", "\ud800"]):
            with self.assertRaisesRegex(kestrane.Error, "holds a character UTF-8 cannot write"):
                kestrane.convert(value)
        with self.assertRaisesRegex(kestrane.Error, "^settle takes at most 21 fields, not 40$"):
            kestrane.run("settle", *["yankee"] * 40)

    def test_every_command_of_the_command_line(self):
        self.assertEqual(set(kestrane.commands()) >= {"fair", "settle", "lay", "hedge", "convert"}, True)
        with self.assertRaisesRegex(kestrane.Error, r'^"conver" is not a command of kestrane-calc$'):
            kestrane.run("conver", "4/6")


class MatchModel(unittest.TestCase):
    def test_a_column_of_matches_gives_each_matchs_own_figures(self):
        home, away, rho = [1.5, 0.4, 2.8, 1.0], [1.2, 0.4, 0.3, 20.5], [-0.1, 0.2, 0.0, 0.0]
        table = kestrane.markets(home, away, rho)
        for r in range(3):
            one = kestrane.markets(home[r], away[r], rho[r])
            for name in ("home", "draw", "btts_yes", "odd_total", "draw_no_bet_away"):
                self.assertEqual(float(table[name][r]), one[name]["probability"], (r, name))
        self.assertEqual(table["error"][:3], [None, None, None])
        self.assertEqual(table["error"][3], "away expected goals 20.5 must be above 0 and at most 20")
        self.assertTrue(math.isnan(table["home"][3]))

    def test_one_match_has_every_market(self):
        match = kestrane.markets(1.3, 1.1)
        self.assertAlmostEqual(match["grid"].sum(), 1, places=14)
        self.assertEqual(len(match["totals"]), 33)
        self.assertEqual([line["home"]["line"] for line in match["asian"]][:3], [-4.0, -3.75, -3.5])
        self.assertEqual(match["margins"][0]["or_more"], True)
        with self.assertRaisesRegex(kestrane.Error, "^rho 0.9 is outside"):
            kestrane.markets(1.5, 1.2, rho=0.9)

    def test_a_column_of_books_gives_each_books_own_goals(self):
        home, draw, away = [2.10, 1.5, 4.0, 1.0], [3.40, 4.2, 3.5, 3.0], [3.60, 6.5, 1.9, 3.0]
        over, under = [1.95, nan, 2.1, 1.9], [1.95, nan, 1.8, 1.9]
        table = kestrane.from_odds(home, draw, away, method="shin", total=(2.5, over, under))
        for r in range(3):
            total = None if math.isnan(over[r]) else (2.5, over[r], under[r])
            one = kestrane.from_odds(home[r], draw[r], away[r], method="shin", total=total)
            for name in ("home_goals", "away_goals", "rho", "largest_miss", "iterations"):
                self.assertEqual(float(table[name][r]), one[name], (r, name))
        self.assertTrue(math.isnan(table["target_over"][1]))
        self.assertEqual(table["error"][3], 'the home price "1.0" is not above 1')

    def test_lines_in_quarter_goals_only(self):
        with self.assertRaisesRegex(kestrane.Error, "^the totals line 2.3 is not in quarter goals$"):
            kestrane.from_odds(2.1, 3.4, 3.6, total=(2.3, 1.9, 1.9))
        with self.assertRaisesRegex(kestrane.Error, 'not "Shin"'):
            kestrane.from_odds(2.1, 3.4, 3.6, method="Shin")


class PandasColumns(unittest.TestCase):
    def test_columns_added_row_by_row_and_the_frame_kept(self):
        frame = pandas.DataFrame({"Date": ["1", "2", "3"], "PSCH": [1.9, None, 2.5], "PSCD": [3.6, 3.5, 3.4],
                                  "PSCA": [4.4, 2.0, 3.0]}, index=[7, 8, 9])
        kestrane.pandas.add_fair(frame, ["PSCH", "PSCD", "PSCA"], method="power", prefix="p_")
        self.assertEqual(frame.index.tolist(), [7, 8, 9])
        self.assertEqual(frame["Date"].tolist(), ["1", "2", "3"])
        plain = kestrane.fair([[1.9, 3.6, 4.4], [2.5, 3.4, 3.0]], method="power")
        self.assertEqual(frame.loc[[7, 9], "p_PSCD"].tolist(), plain.probabilities[:, 1].tolist())
        self.assertEqual(frame.loc[[7, 9], "p_parameter"].tolist(), plain.parameter.tolist())
        self.assertEqual(frame.loc[8, "p_error"], "price 1 is empty")

    def test_results_of_any_function_from_named_columns(self):
        frame = pandas.DataFrame({"stake": ["10", "5"], "back": ["5.0", "3/1"], "lay": [5.2, 4.1]})
        kestrane.pandas.add_results(frame, kestrane.lay, back_stake="stake", back_odds="back", lay_odds="lay",
                                    commission=[2])
        self.assertEqual(frame["lay_stake"].tolist(),
                         [kestrane.lay("10", "5.0", 5.2, commission=2)["lay_stake"],
                          kestrane.lay("5", "3/1", 4.1, commission=2)["lay_stake"]])
        self.assertEqual(frame["error"].tolist(), [None, None])


if __name__ == "__main__":
    unittest.main()
