-- The daily challenge's results, apart from the daily totals: one counted result per player and
-- day (the first); later attempts only raise the attempt count.
CREATE SEQUENCE challenge_results_seq;

CREATE TABLE challenge_results (
    day       integer NOT NULL,
    player_id bigint NOT NULL REFERENCES players (id),
    goals     integer NOT NULL,
    against   integer NOT NULL,
    name      text NOT NULL,
    country   text NOT NULL,
    attempts  integer NOT NULL DEFAULT 1,
    seq       bigint NOT NULL DEFAULT nextval('challenge_results_seq'),
    PRIMARY KEY (day, player_id)
);

-- A day's results in their order, best first: the margin, then the goals, then who was first.
CREATE INDEX challenge_results_rank ON challenge_results (day, (goals - against) DESC, goals DESC, seq);
