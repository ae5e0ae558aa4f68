/*
 * Announces this star's id on a press and repaints the star whenever any star is pressed, because
 * all enabled stars listen to one static event.
 */
#include "ui/ui_rate_us_star.h"

#include "engine/ui/image.h"

void UI_RateUsStar::OnEnable() { OnStarClicked.Subscribe(this, &UI_RateUsStar::Show); }
void UI_RateUsStar::OnDisable() { OnStarClicked.Unsubscribe(this, &UI_RateUsStar::Show); }
void UI_RateUsStar::OnPlayerClicked() { OnStarClicked.Raise(id); }

void UI_RateUsStar::Show(int clickedRank) {
  if (!starImg) return;
  // Rank 3 fills ids 1, 2 and 3 and empties id 4.
  const bool filled = clickedRank >= id;
  starImg->sprite = filled ? clickedStar : emptyStar;
  starImg->color = filled ? clickedColor : emptyColor;
}
