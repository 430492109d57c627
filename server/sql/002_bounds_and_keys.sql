-- What a post is checked against besides its own body: when the player registered, posted and
-- won a medal last (milliseconds of the service's clock), and whether it posted at all, so that
-- ids that never did can be expired. An operator can ban a player or replace its name.
ALTER TABLE players
    ADD COLUMN created_ms    bigint NOT NULL DEFAULT 0,
    ADD COLUMN last_post_ms  bigint,
    ADD COLUMN last_medal_ms bigint,
    ADD COLUMN posted        boolean NOT NULL DEFAULT false,
    ADD COLUMN banned        boolean NOT NULL DEFAULT false,
    ADD COLUMN name_override text;

-- Players registered before these columns existed have posted or not: count them as posted.
UPDATE players SET posted = true;

-- The sweep of ids that never posted reads this; "posted" changes once, so posts stay HOT updates.
CREATE INDEX players_unposted ON players (created_ms) WHERE NOT posted;

-- Idempotency keys of stored posts: a retried post with the same key is stored once. Kept for a
-- bounded time (the sweep reads created_ms).
CREATE TABLE post_keys (
    player_id   bigint NOT NULL REFERENCES players (id),
    key         text NOT NULL,
    body_sha256 text NOT NULL,
    created_ms  bigint NOT NULL,
    PRIMARY KEY (player_id, key)
);
CREATE INDEX post_keys_created ON post_keys (created_ms);
