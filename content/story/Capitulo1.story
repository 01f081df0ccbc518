// Capítulo 1: El faro. The band loses its room, finds the lighthouse and gets a name.
@flowchart c1
@start Inicio
@character Adriana color=#E0604F portraits=neutral,happy,sad,angry,surprised art=story/art/characters/adriana
@character Mateo color=#3D7CC9 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/mateo
@character Lucia name="Lucía" color=#35A372 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/lucia
@character Tomi color=#8E5CC2 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/tomi
@character Bruno color=#A23B4A portraits=neutral,happy,sad,angry,surprised art=story/art/characters/bruno
@character Faustino name="Don Faustino" color=#9C7452 portraits=neutral,happy,sad,angry,surprised art=story/art/characters/faustino
@var PlayerName = ""
@var BandName = ""
@var Instrument = ""
@var FestivalSlot = false
@var Believer = false
@var Teamwork = false
@var Tantrum = false
@var Laughs = 0

== Inicio
$PlayerName = call ChapterManager.GetUserName
@active Backgrounds/Bg-Aula true
@music story/audio/music/verano.ogg fade=1
@ambience story/audio/ambience/instituto.ogg
: Último día de clase en el instituto de Velbrin. Por la ventana de la sala de música entra olor a mar.
: Llevas solo dos semanas en el pueblo, {$PlayerName}, y todavía te pierdes por los pasillos.
: Hoy te ha guiado el sonido de un piano desafinado.
@show Adriana happy at=center
Adriana (happy): ¡Por fin te encuentro! Tú eres {$PlayerName}, ¿verdad? Me han dicho que tocas.
Adriana: Soy Adriana. Canto en una banda... bueno, en lo que queda de una banda.
@show Lucia neutral at=left
Lucia: Lo que queda somos tres y medio. Tomi cuenta como medio cuando algo le da miedo.
@show Tomi surprised at=right
Tomi (surprised): ¡Oye! A mí solo me dan miedo las cosas que dan miedo de verdad.
Lucia (happy): O sea, todas.
Adriana: Falta Mateo, nuestro guitarrista. Llega tarde a todo menos a los solos.
: Se abre la puerta de golpe. Un chico rubio con chaqueta de cuero entra como si la sala fuera suya.
@hide Tomi
@show Bruno happy at=right
@music story/audio/music/tension.ogg fade=1
Bruno (happy): Buenas, Adri. Venía a medir la sala. El director nos la ha dado para todo el verano.
Adriana (surprised): ¿Cómo que os la ha dado? ¡Aquí ensayamos desde primero!
Bruno: Los Tiburones vamos a tocar en el Festival de la Marea. Necesitamos un sitio serio.
Bruno: Podéis quedaros el cuarto de la limpieza. Cabe una pandereta, si la ponéis de canto.
Lucia (angry): Qué generoso. Casi lloro.
? ¿Qué haces tú?
  * Montar un berrinche de campeonato.
      $Tantrum = true
      call ChapterManager.UnlockArchivement ACH_tantrum
      : Das una patada al atril, lanzas las partituras al aire y gritas que aquello es una injusticia cósmica.
      Bruno (surprised): Vale, vale... Relájate. Es solo una sala.
      Lucia (happy): Me encanta. Repítelo cuando venga el director, que quiero grabarlo.
      Adriana (happy): Dos semanas en Velbrin y ya defiendes nuestra sala. Me caes bien.
  * Encogerte de hombros: ya encontraréis otra.
      : Te encoges de hombros. Pelearse el último día de clase no parece buena idea.
      Bruno: Eso es actitud. Por fin alguien con cabeza.
      Adriana (angry): Por fin alguien que se rinde a la primera, querrás decir.
  * Desearle suerte a Bruno, aunque duela.
      : Le tiendes la mano a Bruno y le deseas suerte en el festival.
      Bruno (surprised): Ah... gracias. No me lo esperaba.
      Bruno: Suerte a vosotros también. La vais a necesitar.
      Lucia: Qué elegancia. Y qué rabia me da.
@hide Bruno
@music story/audio/music/verano.ogg fade=2
: Bruno se marcha silbando. Adriana se deja caer sobre la tapa del piano.
@show Adriana sad at=center
Adriana (sad): Tres semanas para el festival y sin sala. Sin batería. Sin segunda guitarra.
Adriana: Y Mateo se ha ido a casa sin decir nada. Cuando se enfada, desaparece.
? Adriana (sad): Dime algo que me anime, anda.
  * Bromear: «Ensayemos en el cuarto de la limpieza. Acústica de fregona.»
      $Laughs += 1
      call ChapterManager.UnlockArchivement ACH_joke_with_her
      Adriana (happy): ¡Ja! «Concierto para fregona y pandereta». Lo llenaríamos.
      Lucia (happy): Yo vendo las entradas. Dos euros, o una escoba.
      Adriana (happy): Vale, ya me siento mejor. Un poco. Como un treinta por ciento.
  * Decirle la verdad: «Todo va a salir bien.»
      Adriana: Eso dice mi madre justo antes de que todo salga fatal.
      Adriana (happy): Pero gracias. Se nota que lo dices en serio.
-> Instrumento

== Instrumento
Adriana: Bueno, vamos a lo importante. Lucía dice que has traído un estuche enorme al instituto.
? Adriana: ¿Qué tocas tú?
  * La guitarra eléctrica.
      $Instrument = "guitar"
      call ChapterManager.UnlockArchivement ACH_guitar
      Adriana (happy): ¡Una segunda guitarra! Mateo y tú podéis hacer duelos como en los ochenta.
      Lucia: A Mateo no le va a hacer tanta gracia. Siempre ha sido «el guitarrista».
      Adriana: Mateo tendrá que aprender a compartir. Ya es mayorcito.
  * La batería.
      $Instrument = "drums"
      call ChapterManager.UnlockArchivement ACH_drum
      Adriana (surprised): ¿La batería? ¡Es justo lo que nos falta desde que se fue Paco!
      Lucia (happy): Por fin alguien que no acelere en los estribillos. Paco tocaba como si le persiguieran.
      Adriana (happy): Y la batería de Paco sigue en el trastero de mi tío. Es tuya.
  * [once] Preguntar qué les falta más.
      Lucia: Batería, sin duda. Llevamos un mes ensayando con una caja de galletas.
      Lucia: Pero una buena guitarra tampoco sobra. Mateo no puede hacer dos cosas a la vez.
      -> Instrumento
-> Carretera

== Carretera
@active Backgrounds/Bg-Aula false
@active Backgrounds/Bg-Carretera true
call Backgrounds/Bg-Carretera:Scroll.PersonajeEmpiezaACorrer
@hide Lucia
@ambience story/audio/ambience/viento.ogg
: Al salir, Adriana te sube al sillín de atrás de su bici. Lucía y Tomi os siguen pedaleando.
: La carretera de la costa baja entre pinos hacia el paseo. El mar brilla a la izquierda.
Adriana (happy): ¡Agárrate! ¡En esta curva siempre pierdo a alguien!
: El viento te llena la boca de sal. Por un momento, Velbrin parece un pueblo donde todo es posible.
call Backgrounds/Bg-Carretera:Scroll.PersonajeHaMuerto
@active Backgrounds/Bg-Carretera false
@active Backgrounds/Bg-Paseo true
-> Paseo

== Paseo
@music story/audio/music/atardecer.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Al atardecer llegáis al paseo marítimo. El faro viejo se recorta contra el cielo naranja.
@show Tomi neutral at=right
@show Lucia neutral at=left
Tomi: Tengo hambre. Siempre que estoy triste tengo hambre.
Lucia: Tú siempre tienes hambre, Tomi. Estés como estés.
@sound story/audio/sfx/telefono.ogg
: Tu móvil vibra en el bolsillo. Número desconocido.
Lucia: ¿No lo coges? Puede ser importante. O alguien que vende seguros.
? ¿Contestas?
  * Contestar la llamada.
      $FestivalSlot = true
      call ChapterManager.UnlockArchivement ACH_answer_call
      : Una voz cansada pregunta por «la banda de Adriana». Es Rosa, la organizadora del festival.
      : Un grupo se ha caído del cartel. Queda un hueco el sábado por la tarde, si lo queréis.
      Adriana (surprised): ¿¡Qué!? ¡Dile que sí! ¡Dile que sí cien veces!
      : Dices que sí. Una sola vez, con la voz un poco temblorosa.
      Tomi (happy): ¡Vamos a tocar en el festival! ¡En el muelle! ¡Con luces y todo!
      Lucia: Con luces, sí. Y sin sala donde ensayar. Detallitos.
  * Ignorarla. Los números desconocidos nunca traen nada bueno.
      $FestivalSlot = false
      call ChapterManager.UnlockArchivement ACH_ignore
      : Dejas que vibre hasta que se cansa. Nadie deja mensaje.
      Lucia: Sabia decisión. La última vez que contesté uno, acabé apuntada a yoga.
      Adriana (sad): Hablando de cosas serias: sin inscripción, habrá que pasar la audición.
      Adriana: Es dentro de una semana, en el muelle. Y los Tiburones también se presentan.
Tomi: Pues yo sé dónde podemos ensayar. Pero no os va a gustar.
: Tomi señala el faro con la barbilla, como si tuviera miedo de que el faro le viera señalar.
Tomi: El faro viejo. Está vacío desde hace años. Don Faustino, el farero, todavía tiene la llave.
Lucia: El faro donde dicen que suena un piano por las noches.
Tomi (surprised): No lo dicen. Suena. Mi primo lo oyó. Y el perro de mi primo también.
-> Fantasmas

== Fantasmas
? Tomi: {$PlayerName}, tú... ¿crees en fantasmas?
  * Sí. Hay cosas que no se explican.
      $Believer = true
      call ChapterManager.UnlockArchivement ACH_i_believe_in_ghosts
      Tomi (happy): ¡Por fin alguien con sentido común en esta banda!
      Lucia: Sentido común. Ha dicho sentido común.
      Adriana (happy): Pues si hay fantasma, que nos haga los coros.
  * No. Seguro que es el viento.
      $Believer = false
      call ChapterManager.UnlockArchivement ACH_i_dont_believe_in_ghosts
      Tomi (sad): Eso es justo lo que dice la gente antes de que le pase algo.
      Lucia (happy): Y lo que dice la gente que luego duerme tranquila.
  * [once] «¿Qué se supone que pasa allí?»
      Tomi: La mujer del farero tocaba el piano arriba, en la sala redonda. Se llamaba Marina.
      Tomi: Desde que ella murió, algunas noches el piano sigue tocando. Siempre la misma canción.
      Lucia: Y siempre cuando Tomi está cerca para gritar.
      -> Fantasmas
-> FaroFuera

== FaroFuera
@active Backgrounds/Bg-Paseo false
@active Backgrounds/Bg-Faro true
@music story/audio/music/misterio.ogg fade=2
@ambience story/audio/ambience/viento.ogg
@hide Tomi
: La puerta del faro está pintada de azul, pero el salitre se ha comido la mitad del color.
: Antes de que llaméis, se abre sola. Bueno, no sola: detrás hay un hombre con gorra de capitán.
@show Faustino angry at=right
Faustino (angry): ¿Qué se os ha perdido en mi faro?
Adriana: Buenas tardes, Don Faustino. Buscamos un sitio para ensayar. Solo hasta el festival.
Faustino (angry): ¿Ensayar? ¿Ruido? ¿Aquí?
Lucia: Ruido bonito. Con acordes.
? Adriana te da un codazo. Te toca convencerle.
  * «Le daremos un concierto para usted solo.»
      Faustino (sad): Un concierto... Hace muchos años que no suena música aquí dentro.
      Faustino: Bueno. Música de verdad, ¿eh? Nada de gritos.
  * «Limpiaremos el faro de arriba abajo.»
      Faustino: El almacén lleva diez años sin ver una escoba. Trato hecho, y que conste.
  * «Si no nos deja, Tomi llorará.»
      @show Tomi sad at=left
      Tomi (sad): Lloraría, es verdad. Lloro muy bien.
      Faustino (happy): ... Hacía tiempo que nadie me hacía reír. Pasad, anda.
      @hide Tomi
Faustino: Una condición. La sala de arriba no se toca. Ni el piano. Abajo, en el almacén, lo que queráis.
Faustino: Y a las doce, todos fuera. El faro de noche no es sitio para críos.
@hide Faustino
@show Mateo neutral at=right
: Cuando Don Faustino entra, aparece Mateo por el camino, con la guitarra a la espalda.
Mateo: Adriana me ha mandado once mensajes. Once. ¿Se ha muerto alguien?
Adriana (happy): ¡Tenemos sala! Y tenemos a {$PlayerName}.
if $Instrument == "guitar"
  Mateo (angry): ¿Otra guitarra? Ya. Qué bien.
  : Mateo te mira la funda de la guitarra como quien mira a alguien que se le ha colado en la fila.
else
  Mateo (happy): ¿Batería? Por fin. Con Paco nunca sabía si íbamos a acabar juntos la canción.
  : Mateo te choca el puño. Tiene las manos llenas de callos de tanto tocar.
-> Escalera

== Escalera
@active Backgrounds/Bg-Faro false
@active Backgrounds/Bg-Almacen true
@music story/audio/music/verano.ogg fade=2
@ambience stop fade=1
: El almacén está al final de una escalera de caracol de ochenta escalones. Hay que subirlo todo.
: El amplificador, la batería de Paco, los teclados de Tomi y cuatro cajas de cables enredados.
? ¿Cómo lo subís?
  * Todos juntos, en cadena, como un equipo.
      $Teamwork = true
      call ChapterManager.UnlockArchivement ACH_teamwork
      : Os colocáis en fila por la escalera y os pasáis las cajas de mano en mano.
      : Tomi canta para marcar el ritmo. Lucía le corrige el ritmo. Mateo, por una vez, se ríe.
      Lucia (happy): Mirad, si hasta parecemos una banda.
      Adriana (happy): Somos una banda. Solo nos faltaba demostrarlo.
  * Cada uno con lo suyo. Así acabáis antes.
      $Teamwork = false
      : Cada uno carga con lo suyo. En la curva de la escalera se oye un golpe sordo.
      @sound story/audio/sfx/golpe.ogg
      Tomi (surprised): ¡El amplificador! ¡Ha rodado escaleras abajo hasta la arena!
      Lucia (angry): Genial. Ahora tiene arena dentro. Va a sonar a playa.
      Mateo: Funciona... más o menos. Hace un ruidito raro, pero funciona.
-> Ensayo

== Ensayo
@music story/audio/music/ensayo.ogg fade=1
: Encendéis los equipos. El almacén redondo devuelve cada nota como una concha gigante.
if $Instrument == "guitar"
  : Enchufas la guitarra. El primer acorde suena tan fuerte que una gaviota sale volando de la ventana.
  Mateo (surprised): Vale... tocas bien. Tocas bastante bien.
  Mateo: Pero el solo del final es mío. Que quede claro.
else
  : Te sientas a la batería de Paco. Ajustas el taburete, cuentas hasta cuatro y el faro entero retumba.
  Mateo (happy): ¡Eso es un pulso! Ahora sí que parece que tenemos corazón.
Adriana (happy): ¡Eso es! ¡Eso es lo que necesitábamos!
@show Lucia happy at=left
Lucia: Suena bien. Suena tan bien que da rabia no tener nombre.
Adriana: Es verdad... Nos llamábamos «Paco y los demás». Y Paco ya no está.
@show Tomi neutral at=left
Tomi: Yo propuse «Los Espectros del Faro». Nadie me votó.
Lucia: Te votaste tú. Dos veces.
: Adriana te mira de arriba abajo, con la cabeza ladeada.
@active Stage/PlayerFigure true
Adriana (happy): Date la vuelta, {$PlayerName}. A ver si tienes pinta de portada de disco.
? Arrastra para girarte. Cuando acabes, elige.
  * Posar como una estrella de rock.
      Adriana (happy): ¡Perfecto! Ese pelo queda genial con los focos.
  * Posar con cara de misterio.
      Lucia (happy): Parece que acabas de ver al fantasma del faro.
@active Stage/PlayerFigure false
Adriana: Tú eres la voz nueva, así que tú nos bautizas. ¿Cómo se llama esta banda?
@Set Variable From Input Variable=$BandName Label="" Placeholder="..."
Adriana (surprised): «{$BandName}»...
Lucia (happy): «{$BandName}». Suena a cartel de festival.
Tomi (sad): Suena mejor que Los Espectros del Faro. Lo reconozco con dolor.
Mateo: A mí me vale. Mientras no lleve la palabra «amor».
Adriana (happy): ¡Pues decidido! A partir de hoy somos {$BandName}.
-> Descanso

== Descanso
: Tocáis tres canciones seguidas. A la cuarta, Tomi se equivoca de acorde y nadie se da cuenta menos Lucía.
Lucia: Tomi, eso era un do. Tú has tocado algo que no existe.
Tomi: Era un do experimental.
: Paráis a descansar sentados en las cajas. Por la ventana se ve el pueblo encendiéndose, farola a farola.
Mateo: ¿Y tú por qué te has mudado a Velbrin, {$PlayerName}? Aquí no viene nadie. Aquí solo se va la gente.
? Mateo: ¿Qué le cuentas?
  * La verdad: tu familia buscaba un sitio tranquilo, cerca del mar.
      Mateo: Tranquilo es. Demasiado. Por eso hacemos ruido.
      Adriana (sad): A mí me gusta Velbrin. No sé qué haría lejos de aquí.
      : Lo dice mirando al suelo. Lucía y Mateo se miran un segundo, pero nadie pregunta.
  * Una mentira épica: huyes de una banda rival de la capital.
      $Laughs += 1
      Tomi (surprised): ¿En serio? ¿Te persiguen?
      Lucia (happy): Tomi, por favor.
      Mateo (happy): Vale, esa me ha gustado. Puedes quedarte.
Adriana: Bueno. Una más y nos vamos, que Don Faustino tiene cara de contar los minutos.
-> Piano

== Piano
@music stop fade=1
@ambience story/audio/ambience/viento.ogg
@sound story/audio/sfx/piano.ogg
: Entonces, desde arriba, suena una nota de piano. Una sola, larga. Después, otra.
Tomi (surprised): ¿Lo habéis oído? ¡Decidme que lo habéis oído!
if $Believer
  : Se te eriza la piel. Lo sabías: en este faro hay alguien más.
  Tomi: Tú me crees, ¿verdad? Dime que me crees.
else
  : Es el viento, te repites. El viento, que toca el piano. Claro que sí.
  Lucia: El viento toca muy bien, por lo visto. Mejor que Tomi.
Adriana (surprised): Es... una melodía. Alguien está tocando una canción.
Mateo: Arriba no hay nadie. Don Faustino está abajo, lo he visto entrar en su cuarto.
@sound story/audio/sfx/piano.ogg
: La melodía sigue, lenta, triste, como una nana que alguien no termina nunca.
@show Faustino angry at=right
Faustino (angry): ¡Son las doce! ¡Fuera de mi faro! ¡Y ni se os ocurra subir!
: Bajáis la escalera a trompicones. Al salir, miras hacia arriba.
: La ventana de la sala redonda está a oscuras. Y el piano, por fin, se calla.
if $Tantrum
  Lucia: Hoy has tenido un berrinche y un fantasma. Vaya primer día, {$PlayerName}.
if $FestivalSlot
  -> FinalMuelle
-> FinalAudicion

== FinalMuelle
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-MuelleNoche true
@hide Faustino
@hide Tomi
@hide Lucia
@hide Mateo
@music story/audio/music/ternura.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Adriana te acompaña hasta el final del muelle. Allí montarán el escenario dentro de tres semanas.
Adriana (happy): Imagínatelo: luces, gente, el mar detrás. Y nosotros, {$BandName}, en el cartel.
Adriana: Esta mañana creía que se había acabado todo. Y mira.
if $Laughs > 0
  Adriana (happy): Y todo empezó con un concierto para fregona. Nunca lo olvidaré.
Adriana (sad): Oye... gracias por coger aquella llamada. Si no, ahora estaríamos llorando en el paseo.
? Adriana: ¿Tú qué crees que era, lo del piano?
  * «Era Marina. Quería escucharnos.»
      Adriana (happy): Entonces tendremos que tocar muy bien. No quiero decepcionar a un fantasma.
  * «Algún vecino con ganas de asustarnos.»
      Adriana: Puede. Aunque ningún vecino toca así de bonito.
  * «No lo sé. Pero quiero averiguarlo.»
      Adriana (surprised): Yo también. Pero no se lo digas a Tomi, que no dormirá en un mes.
Adriana: Mañana a las cinco en el faro. No llegues tarde, que Mateo ya cuenta por los dos.
: Habláis hasta que la marea sube y os moja los pies. En el faro, la ventana de arriba sigue a oscuras.
: Final: «Un sitio en el muelle».
-> Fin

== FinalAudicion
@active Backgrounds/Bg-Almacen false
@active Backgrounds/Bg-Paseo true
@hide Faustino
@hide Mateo
@music story/audio/music/atardecer.ogg fade=2
@ambience story/audio/ambience/olas.ogg
: Os sentáis en el muro del paseo a comer pipas. Nadie tiene ganas de irse a casa.
Lucia: Resumen del día: tenemos nombre, tenemos sala encantada y no tenemos sitio en el festival.
Tomi: Tenemos audición. Es casi lo mismo.
Lucia: Es lo contrario de lo mismo, Tomi.
@show Adriana neutral at=center
Adriana: Pues la ganaremos. Los Tiburones tienen sala; nosotros tenemos fantasma.
if $Believer
  Tomi (happy): Y a {$PlayerName}, que cree en él. Eso da suerte.
else
  Tomi: Y a {$PlayerName}, que no cree en él. Eso seguro que le enfada.
Adriana (happy): Dentro de una semana, {$BandName} sube a ese escenario. Como sea.
Lucia: Me encanta cuando dice «como sea». Siempre acaba en un lío.
Tomi: ¿Y si en la audición suena el piano fantasma? Ganaríamos seguro.
Lucia: O nos descalificarían por traer a un muerto sin inscribir.
: Te ríes con ellos. Hace dos semanas no conocías a nadie en Velbrin. Ahora tienes una banda.
Adriana: Mañana a las cinco, en el faro. Y esta vez, {$PlayerName}, si suena el teléfono, lo coges.
: Final: «La audición».
-> Fin

== Fin
$Carry = call ChapterOutcome.Keep
call ChapterManager.UnlockArchivement ACH_finish_chapter_1
@music story/audio/music/verano.ogg fade=2
@active Canvas/EndPanel true
