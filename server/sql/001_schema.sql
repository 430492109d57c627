-- Players and their daily totals. A player's secret id is never stored: only its SHA-256.
CREATE TABLE players (
    id            bigserial PRIMARY KEY,
    secret_sha256 text NOT NULL UNIQUE,
    name          text NOT NULL,
    country       text NOT NULL,
    created_at    timestamptz NOT NULL DEFAULT now()
);

-- Orders who reached a total first: taken when a post changes a player's score or medals.
CREATE SEQUENCE daily_totals_seq;

-- One row per player and UTC day (days since 1970-01-01). Name and country are the latest posted.
CREATE TABLE daily_totals (
    day       integer NOT NULL,
    player_id bigint NOT NULL REFERENCES players (id),
    score     bigint NOT NULL,
    gold      integer NOT NULL,
    silver    integer NOT NULL,
    bronze    integer NOT NULL,
    name      text NOT NULL,
    country   text NOT NULL,
    score_seq bigint NOT NULL,
    medal_seq bigint NOT NULL,
    PRIMARY KEY (day, player_id)
);

-- The best 100 of each table is an index scan; the predicates match the board's query.
CREATE INDEX daily_totals_score_board ON daily_totals (day, score DESC, score_seq)
    WHERE score > 0;
CREATE INDEX daily_totals_medal_board ON daily_totals (day, gold DESC, silver DESC, bronze DESC, medal_seq)
    WHERE gold + silver + bronze > 0;
