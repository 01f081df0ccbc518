// Una tarde de cometas en la colina de Velbrin: la muestra que recorre cada orden de la historia.
@flowchart demo
@character Mira name="Mira" color=#173B64 portraits=neutral,happy art=story/art/mira
@var PlayerName = ""
@var lang = ""
@var kiteName = ""
@var tail = ""
@var knots = 0
@var wind = 0.0
@var wish = false
@var runs = 0
@tag shout start="{!}" end="{/!}" open="<b><color=#C65B45>" close="</color></b>"

== Start
$PlayerName = call ChapterManager.GetUserName
$lang = call ChapterManager.GetLanguajeCode
@music story/audio/hilltop.ogg fade=1.5
: La colina de Velbrin, una tarde de viento.                                        #demo.001
@Say Animation character=Mira portrait=happy voiceOverClip=story/audio/mira_voice.ogg setSayDialog=SayDialog: ¡{$PlayerName}! ¡Viniste! Llegas justo a tiempo.
Mira (neutral): Terminé mi cometa anoche. Solo le falta un nombre.                  #demo.003
call AskKiteName
Mira (happy): «{$kiteName}»... ¡Me encanta!                                         #demo.004
? Mira: ¿Qué cola le ponemos?                                                       #demo.005
  * La cinta roja, como un dragón.                                                  #demo.006
      $tail = "red"
      Mira (happy): ¡Roja! Se verá desde el pueblo.                                 #demo.007
  * La cinta azul, como el cielo.                                                   #demo.008
      $tail = "blue"
      Mira: Azul... casi invisible. ¡Una cometa secreta!                            #demo.009
Mira (neutral): ¿Cuántos nudos le hago al hilo? Dicen que cada nudo trae un poco de suerte.   #demo.010
call AskKnots
if $knots > 7
  Mira (happy): ¡{$knots} nudos! Eso es mucha suerte... o mucho hilo.               #demo.011
else if $knots <= 0
  Mira: ¿Ninguno? Bueno, confiaremos en el viento.                                  #demo.012
else
  Mira: {$knots} nudos, bien apretados.                                             #demo.013
Mira (neutral): Y dime, ¿cuánto sopla hoy, de 0 a 10?                               #demo.014
call AskWind
if $wind >= 5
  @Transition to Mixer Snapshot mixer=story/demo/Hilltop.mixer.json snapshotName=Windy transitionTime=2
  Mira (happy): {!}¡Sujétate fuerte!{/!} Con {$wind} de viento volará alto.          #demo.015
else
  @Set Mixer Parameter mixer=story/demo/Hilltop.mixer.json parameterName=WindVolume parameterValue=-30
  Mira: Con {$wind} apenas se mueve la hierba. Tendremos que correr.                #demo.016
-> Launch

== Launch
? Mira: ¿Preparada la cometa?                                                       #demo.017
  * ¡A correr con ella!                                                             #demo.018
      $runs += 1
      call Scroll.PersonajeEmpiezaACorrer
      @sound story/audio/whoosh.ogg
      @Say Animation character=Mira portrait=happy showAlways=false showCount=2: ¡Más rápido, más rápido!
      if $runs < 3
        call Scroll.PersonajeHaMuerto
        Mira: ¡Uy, se cayó! Otra vez.                                               #demo.020
        -> Launch
      @trigger Kite Climb
      if $tail == "red"
        Mira (happy): ¡Sube! Mira la cola roja: parece un dragón de verdad.         #demo.021
      else
        Mira (happy): ¡Sube! Ya casi ni se ve... nuestra cometa secreta.            #demo.029
  * [once] Soltar el hilo, a ver qué pasa.                                          #demo.022
      Mira: ¡No, no, no! ...Menos mal que lo até a mi muñeca.                       #demo.023
      -> Launch
  * [once if $knots > 0] Deshacer un nudo para darle más hilo.                     #demo.030
      $knots -= 1
      Mira: Vale, {$knots} nudos entonces. ¡A ver ahora!                            #demo.031
      -> Launch
call Scroll.PersonajeHaMuerto
: Puedes arrastrar a Mira para que mire a su alrededor.                             #demo.024
@wait 4
Mira (neutral): Dicen que si pides un deseo cuando la cometa toca las nubes, se cumple.   #demo.025
call AskWish
if $wish
  Mira (happy): Yo también pedí uno. No te lo cuento, que si no, no vale.           #demo.026
else
  Mira: Guardaremos el deseo para otro día.                                         #demo.027
@Transition to Mixer Snapshot mixer=story/demo/Hilltop.mixer.json snapshotName=Calm transitionTime=3
Mira (happy): ¡Gracias por venir! «{$kiteName}» y yo te esperamos mañana.   #demo.028
call ChapterManager.ShowInsertial
@active EndCanvas/Panel true

== AskKiteName
@Set Variable From Input Variable=$kiteName Label="Ponle nombre a la cometa" Placeholder="Pez del Cielo"   #demo.032

== AskKnots
@Set Variable From Input Variable=$knots Label="¿Cuántos nudos? (un número entero)" Placeholder="3"   #demo.033

== AskWind
@Set Variable From Input Variable=$wind Label="¿Cuánto sopla el viento? (0 a 10)" Placeholder="6,5"   #demo.034

== AskWish
@Set Variable From Input Variable=$wish Label="¿Pides un deseo? (1 = sí, 0 = no)" Placeholder="1"   #demo.035
